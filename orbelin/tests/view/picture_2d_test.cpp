/*
 * Tests Picture2D drawing and the click cross: DrawPicture shows every second map point and leaves
 * the last picture row and column alone, while ClickPicture records a chosen point and paints a
 * cross whose arms run from -8 to +7. A later click must put back every pixel the earlier cross
 * covered, even at the picture edges, and a redraw shows the cross only while pointChosen holds.
 * Most tests use PatternView, whose bytes encode their own position.
 */
#include "view/picture_2d.h"

#include <gtest/gtest.h>

namespace orbelin {
namespace {

// A view whose map bytes tell their own position: colour style 9 shows the byte.
MapView PatternView()
{
    MapView view;
    NewFractal(view, 0, nullptr);
    // Index 402 is written, so the map is at least 403 entries on each side.
    view.style = 9;
    for (int i = 0; i <= 402; ++i)
        for (int j = 0; j <= 402; ++j) view.current->map[i][j] = static_cast<std::uint8_t>(i * 7 + j * 13);
    return view;
}

// Expected colour of picture pixel (x, y): the byte at map point (2x, 2y); for (1, 1) that is 14 +
// 26 = 40.
std::uint32_t MapColour(int x, int y) { return static_cast<std::uint8_t>(2 * x * 7 + 2 * y * 13); }

TEST(Picture2D, ShowsEverySecondMapPointAndKeepsTheLastLine)
{
    MapView view = PatternView();
    Picture2D picture;
    // A marker fill shows which pixels DrawPicture leaves untouched.
    picture.pixels.assign(picture.pixels.size(), 0x0A0B0C);
    DrawPicture(view, picture);
    for (int x = 0; x <= 198; ++x)
        for (int y = 0; y <= 198; ++y) ASSERT_EQ(picture.At(x, y), MapColour(x, y)) << x << "," << y;
    // Row and column 199 keep the marker.
    EXPECT_EQ(picture.At(199, 10), 0x0A0B0Cu);
    EXPECT_EQ(picture.At(10, 199), 0x0A0B0Cu);
}

TEST(Picture2D, NoFractalLeavesTheBlackPictureAndIgnoresClicks)
{
    MapView view;
    Picture2D picture;
    DrawPicture(view, picture);
    // Without a fractal, DrawPicture leaves the zero-filled pixels as they are.
    for (std::uint32_t p : picture.pixels) ASSERT_EQ(p, 0u);
    EXPECT_FALSE(ClickPicture(view, picture, 100, 50));
    EXPECT_FALSE(view.pointChosen);
}

TEST(Picture2D, CrossArmsLeaveOutTheirFarEnds)
{
    MapView view = PatternView();
    Picture2D picture;
    DrawPicture(view, picture);
    ASSERT_TRUE(ClickPicture(view, picture, 100, 50));
    EXPECT_TRUE(view.pointChosen);
    EXPECT_EQ(view.chosenX, 100);
    EXPECT_EQ(view.chosenY, 50);
    for (int k = -8; k <= 7; ++k) {
        EXPECT_EQ(picture.At(100, 50 + k), kCrossColour) << k;
        EXPECT_EQ(picture.At(100 + k, 50), kCrossColour) << k;
    }
    EXPECT_EQ(picture.At(100, 58), MapColour(100, 58));
    EXPECT_EQ(picture.At(108, 50), MapColour(108, 50));
    EXPECT_EQ(picture.At(101, 51), MapColour(101, 51));
}

TEST(Picture2D, MovingTheCrossRestoresThePictureEvenAtTheEdges)
{
    struct Case {
        int x, y;
    } cases[] = {{0, 0}, {199, 199}, {3, 196}, {199, 0}, {100, 100}};
    for (const Case& c : cases) {
        MapView view = PatternView();
        Picture2D picture;
        DrawPicture(view, picture);
        ASSERT_TRUE(ClickPicture(view, picture, c.x, c.y));
        ASSERT_TRUE(ClickPicture(view, picture, 60, 60));
        // Every pixel the first cross touched shows its map point again,
        // the last row and column included; nothing else changed.
        Picture2D expected;
        // The fresh drawing carries the new cross at (60, 60); the old cross's pixels, with +8
        // included, are then set back to their map colours.
        DrawPicture(view, expected);
        for (int k = -8; k <= 8; ++k) {
            expected.Set(c.x, c.y + k, MapColour(c.x, c.y + k));
            expected.Set(c.x + k, c.y, MapColour(c.x + k, c.y));
        }
        EXPECT_EQ(picture.pixels, expected.pixels) << c.x << "," << c.y;
    }
}

TEST(Picture2D, ClicksOutsideThePictureAreIgnored)
{
    MapView view = PatternView();
    Picture2D picture;
    // Picture coordinates run 0..199, so 200 and -1 are rejected.
    EXPECT_FALSE(ClickPicture(view, picture, 200, 10));
    EXPECT_FALSE(ClickPicture(view, picture, -1, 10));
    EXPECT_FALSE(view.pointChosen);
}

TEST(Picture2D, RedrawShowsTheCrossOnlyWhileAPointIsChosen)
{
    MapView view = PatternView();
    Picture2D picture;
    ClickPicture(view, picture, 40, 40);
    DrawPicture(view, picture);
    EXPECT_EQ(picture.At(40, 33), kCrossColour);
    // Clearing pointChosen makes the redraw paint the map over the cross.
    view.pointChosen = false;  // after a full computation
    DrawPicture(view, picture);
    EXPECT_EQ(picture.At(40, 33), MapColour(40, 33));
}

}  // namespace
}  // namespace orbelin
