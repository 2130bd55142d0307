/*
 * Checks RasterCanvas as a software pixel buffer. The tests cover thin lines that leave out their
 * end point and follow a fixed tie rule, clipping that sets the same pixels as an unclipped line,
 * extreme int coordinates, copy and not-xor pen modes, and wide pens with round ends. They also
 * cover FillRect and ellipse boxes that exclude their right column and bottom row, the text hook,
 * and out-of-range pixel access. Most tests draw on a fresh white canvas and compare the set of
 * non-white pixels gathered by NonWhite.
 */
#include "model/raster_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tramelo {
namespace {

using Points = std::set<std::pair<int, int>>;

// Scans every pixel. A set makes the comparison independent of drawing order and direction.
Points NonWhite(const RasterCanvas& canvas)
{
    Points points;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != kWhite) points.insert({x, y});
    return points;
}

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    Points expected;  // relative to an origin at (10, 10)
};

TEST(RasterCanvasTest, ThinLinesLeaveOutTheEndAndBreakTiesTowardsSmallerCoordinates)
{
    // Worked tie: for (0,0) to (4,2) the exact y at x = 1 is 0.5 and pixel y 0 is taken, and at x
    // = 3 it is 1.5, giving 1. Run backwards from (4,2), the line picks the same pixels, so only
    // the excluded end differs. A horizontal line from 0 to 4 sets 0..3, and a zero-length line
    // sets nothing.
    const std::vector<LineCase> cases = {
        {"horizontal", 0, 0, 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"horizontal backwards", 4, 0, 0, 0, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        {"vertical up", 0, 0, 0, -3, {{0, 0}, {0, -1}, {0, -2}}},
        {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"anti-diagonal", 0, 0, -3, 3, {{0, 0}, {-1, 1}, {-2, 2}}},
        // Ties (the line passes midway between two pixels) take the upper pixel
        // of an x-major line and the left pixel of a y-major one, whichever way
        // the line runs, so both directions agree where they overlap.
        {"x-major down-right", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"x-major up-left", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"x-major up-right", 0, 0, 4, -2, {{0, 0}, {1, -1}, {2, -1}, {3, -2}}},
        {"x-major down-left", 0, 0, -4, 2, {{0, 0}, {-1, 0}, {-2, 1}, {-3, 1}}},
        {"y-major down-right", 0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"y-major down-left", 0, 0, -2, 4, {{0, 0}, {-1, 1}, {-1, 2}, {-2, 3}}},
        {"y-major up-right", 0, 0, 2, -4, {{0, 0}, {0, -1}, {1, -2}, {1, -3}}},
        {"y-major up-left", 0, 0, -2, -4, {{0, 0}, {-1, -1}, {-1, -2}, {-2, -3}}},
        {"shallow without ties", 0, 0, 5, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        {"zero length", 3, 3, 3, 3, {}},
    };
    for (const LineCase& c : cases) {
        // Offsets of up to ±4 from the origin at 10 keep every case inside the 21 x 21 canvas, so
        // no clipping takes part.
        RasterCanvas canvas(21, 21);
        canvas.Line(10 + c.x1, 10 + c.y1, 10 + c.x2, 10 + c.y2);
        Points expected;
        for (auto [x, y] : c.expected) expected.insert({x + 10, y + 10});
        EXPECT_EQ(NonWhite(canvas), expected) << c.name;
    }
}

TEST(RasterCanvasTest, ClippingKeepsTheSamePixelsAsTheWholeLine)
{
    // Every line drawn into a small picture must set exactly the pixels the
    // same line sets inside that window of a picture large enough to hold it.
    const int lines[][4] = {
        {-7, 3, 14, 6},   {12, -9, -3, 15}, {-20, -20, 25, 25}, {5, -30, 6, 40},
        {-13, 8, 19, -1}, {3, 4, 3, 30},    {-40, 2, 50, 2},    {0, 11, 11, 0},
    };
    for (const auto& l : lines) {
        RasterCanvas small(11, 11);
        RasterCanvas large(111, 111);
        small.Line(l[0], l[1], l[2], l[3]);
        // Shifting by 50 puts every endpoint, -40..50, inside the 111 x 111 canvas, and its window
        // 50..60 lines up with the small canvas.
        large.Line(l[0] + 50, l[1] + 50, l[2] + 50, l[3] + 50);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + 50, y + 50))
                    << l[0] << "," << l[1] << " -> " << l[2] << "," << l[3] << " at " << x << "," << y;
    }
}

TEST(RasterCanvasTest, HugeCoordinatesDrawOnlyTheVisiblePart)
{
    RasterCanvas canvas(8, 8);
    // The span of 4000000000 does not fit in an int, so these lines need the canvas to handle
    // spans past int range. The minimum int is written as -2147483647 - 1 because 2147483648 is
    // not an int literal.
    canvas.Line(-2000000000, 3, 2000000000, 3);
    canvas.Line(4, 2147483647, 4, -2147483647 - 1);
    canvas.Line(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(canvas.Pixel(i, 3), kBlack) << i;
        EXPECT_EQ(canvas.Pixel(4, i), kBlack) << i;
        EXPECT_EQ(canvas.Pixel(i, i), kBlack) << i;
    }
    // Worked count: the row at y = 3 gives 8 pixels, the column at x = 4 gives 7 more because
    // (4,3) is shared, and the diagonal gives 6 more because (3,3) and (4,4) are already set.
    EXPECT_EQ(NonWhite(canvas).size(), 8u + 7u + 6u);

    RasterCanvas wide(8, 8);
    wide.SetPenWidth(3);
    wide.Line(-2000000000, 3, 2000000000, 3);
    wide.Line(5, -2147483647 - 1, 5, 2147483647);
    // Each width-3 line covers 3 rows or columns of 8 pixels, and the two strips overlap in a 3 x
    // 3 block: rows 2..4 against columns 4..6.
    EXPECT_EQ(NonWhite(wide).size(), 3u * 8u + 3u * 8u - 9u);
}

TEST(RasterCanvasTest, PolylineSetsEachCornerOnce)
{
    RasterCanvas canvas(10, 10);
    canvas.SetPenMode(PenMode::NotXor);
    // LineTo leaves out each segment's end, so each corner of the closed square is drawn exactly
    // once.
    canvas.MoveTo(2, 2);
    canvas.LineTo(6, 2);
    canvas.LineTo(6, 6);
    canvas.LineTo(2, 6);
    canvas.LineTo(2, 2);
    // A corner hit twice in not-xor would be white again.
    for (auto [x, y] : {std::pair{2, 2}, {6, 2}, {6, 6}, {2, 6}}) EXPECT_EQ(canvas.Pixel(x, y), kBlack);
    // The square has 4 sides of 4 pixels each.
    EXPECT_EQ(NonWhite(canvas).size(), 16u);
}

TEST(RasterCanvasTest, PenModes)
{
    struct Case {
        PenMode mode;
        Colour pen, before, after;
    };
    // Not-xor writes ~(pen ^ pixel) in 24 bits. Black on 0x123456 gives 0xEDCBA9, 0x008000 on
    // black gives 0xFF7FFF, and a white pen leaves the pixel as it was.
    const Case cases[] = {
        {PenMode::Copy, 0x0000FF, 0x123456, 0x0000FF}, {PenMode::NotXor, kBlack, kWhite, kBlack},
        {PenMode::NotXor, kBlack, 0x123456, 0xEDCBA9}, {PenMode::NotXor, 0x008000, kWhite, 0x008000},
        {PenMode::NotXor, 0x008000, kBlack, 0xFF7FFF}, {PenMode::NotXor, kWhite, 0x123456, 0x123456},
    };
    for (const Case& c : cases) {
        RasterCanvas canvas(3, 1, c.before);
        canvas.SetPenMode(c.mode);
        canvas.SetPenColour(c.pen);
        // Pixel 1 is checked because the end at x = 3 is both left out and off the canvas.
        canvas.Line(0, 0, 3, 0);
        EXPECT_EQ(canvas.Pixel(1, 0), c.after) << std::hex << c.pen << " on " << c.before;
    }
}

TEST(RasterCanvasTest, NotXorTwiceRestoresThePicture)
{
    RasterCanvas canvas(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) canvas.SetPixel(x, y, static_cast<Colour>(x * 7919 + y * 104729) & 0xFFFFFF);
    const std::vector<Colour> before(canvas.Pixels(), canvas.Pixels() + 40 * 30);
    canvas.SetPenMode(PenMode::NotXor);
    // A clear brush makes the ellipse draw only its outline.
    canvas.SetBrushStyle(BrushStyle::Clear);
    for (int width : {1, 3}) {
        canvas.SetPenWidth(width);
        for (Colour pen : {kBlack, Colour{0x008000}}) {
            canvas.SetPenColour(pen);
            // Not-xor undoes itself, since ~(p ^ ~(p ^ c)) = c, so drawing the same shapes twice
            // must return every pixel for each pen width and colour.
            for (int pass = 0; pass < 2; ++pass) {
                canvas.Line(-5, 3, 45, 27);
                canvas.Line(20, 15, 21, -8);
                canvas.Ellipse(3, 3, 30, 20);
            }
            EXPECT_EQ(std::vector<Colour>(canvas.Pixels(), canvas.Pixels() + 40 * 30), before) << width;
        }
    }
}

TEST(RasterCanvasTest, WidePenCoversThePixelsNearTheSegmentWithRoundEnds)
{
    RasterCanvas canvas(12, 7);
    canvas.SetPenWidth(3);
    canvas.Line(3, 3, 7, 3);
    Points expected;
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 8; ++x) expected.insert({x, y});
    EXPECT_EQ(NonWhite(canvas), expected);

    // A slope of 3/7: every pixel centre within 1.5 of the segment.
    RasterCanvas sloped(12, 8);
    sloped.SetPenWidth(3);
    sloped.Line(2, 2, 9, 5);
    const char* rows[] = {
        "............", ".###........", ".#####......", ".########...",
        "...########.", "......#####.", "........###.", "............",
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(sloped.Pixel(x, y) == kBlack, rows[y][x] == '#') << x << "," << y;

    RasterCanvas dot(7, 7);
    dot.SetPenWidth(5);
    // Width 5 gives radius 2.5: the pixels with dx² + dy² ≤ 6.25 are the 25 of the 5 x 5 square
    // minus its 4 corners, whose dx² + dy² is 8, leaving 21.
    dot.Line(3, 3, 3, 3);
    EXPECT_EQ(dot.Pixel(3, 1), kBlack);
    EXPECT_EQ(dot.Pixel(1, 2), kBlack);
    EXPECT_EQ(dot.Pixel(1, 1), kWhite);  // corners of the 5x5 square stay out
    EXPECT_EQ(NonWhite(dot).size(), 21u);
}

TEST(RasterCanvasTest, FillRectLeavesOutRightColumnAndBottomRow)
{
    RasterCanvas canvas(6, 6, kBlack);
    canvas.SetBrushColour(0x00FF00);
    // The fill covers x 1..3 and y 1..2; the right column 4 and bottom row 3 stay out.
    canvas.FillRect(1, 1, 4, 3);
    Points filled;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (canvas.Pixel(x, y) == 0x00FF00) filled.insert({x, y});
    EXPECT_EQ(filled, (Points{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));

    RasterCanvas whole(2048, 1536, kBlack);
    // Filling the whole canvas in this way still leaves its last column and last row untouched.
    whole.FillRect(0, 0, 2047, 1535);
    EXPECT_EQ(whole.Pixel(2046, 1534), kWhite);
    EXPECT_EQ(whole.Pixel(2047, 0), kBlack);
    EXPECT_EQ(whole.Pixel(0, 1535), kBlack);
}

TEST(RasterCanvasTest, EllipseOutlineFitsInsideItsBox)
{
    RasterCanvas canvas(7, 7);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // The outline stays inside x 1..5 and y 1..5, which excludes the box's right and bottom edges
    // as FillRect does.
    canvas.Ellipse(1, 1, 6, 6);
    const char* rows[] = {
        ".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", ".......",
    };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(canvas.Pixel(x, y) == kBlack, rows[y][x] == '#') << x << "," << y;

    // The entity-number ring: 16 x 17 pixels, a closed outline, the inside kept.
    RasterCanvas ring(20, 20, 0x00FF00);
    ring.SetBrushStyle(BrushStyle::Clear);
    ring.SetPenColour(0x800000);
    // A 16 x 17 box whose outline spans x 2..17 and y 1..17.
    ring.Ellipse(2, 1, 18, 18);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (ring.Pixel(x, y) == 0x800000) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(std::vector<int>({minX, maxX, minY, maxY}), std::vector<int>({2, 17, 1, 17}));
    EXPECT_EQ(ring.Pixel(10, 9), 0x00FF00u);

    RasterCanvas filled(7, 7);
    filled.SetBrushColour(0x0000FF);
    // With the brush on, the interior takes the brush colour and the outline keeps the pen colour.
    filled.Ellipse(1, 1, 6, 6);
    EXPECT_EQ(filled.Pixel(3, 3), 0x0000FFu);
    EXPECT_EQ(filled.Pixel(1, 3), kBlack);
}

TEST(RasterCanvasTest, PixelsAndTextHook)
{
    struct Recorder : TextHook {
        void DrawText(RasterCanvas& canvas, int x, int y, std::string_view text) override
        {
            calls.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + std::string(text));
            // Records the call and marks one pixel in the font colour, so the test can see the
            // hook drew at the given point.
            canvas.SetPixel(x, y, canvas.FontColour());
        }
        std::vector<std::string> calls;
    } recorder;
    RasterCanvas canvas(4, 4);
    canvas.TextOut(1, 1, "ignored without a hook");
    canvas.SetTextHook(&recorder);
    canvas.SetFontColour(0x008000);
    canvas.TextOut(2, 3, "[0,0]");
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"2,3:[0,0]"});
    EXPECT_EQ(canvas.Pixel(2, 3), 0x008000u);
    EXPECT_EQ(canvas.Pixel(1, 1), kWhite);

    // Writes outside the canvas are ignored, and reads outside it return kInvalidColour.
    canvas.SetPixel(-1, 0, kBlack);
    canvas.SetPixel(4, 0, kBlack);
    canvas.SetPixel(0, 0, 0xFF123456);  // the top byte never reaches the picture
    EXPECT_EQ(canvas.Pixel(0, 0), 0x123456u);
    EXPECT_EQ(canvas.Pixel(-1, 0), kInvalidColour);
    EXPECT_EQ(canvas.Pixel(0, 4), kInvalidColour);
}

}  // namespace
}  // namespace tramelo
