/*
 * Tests the relief mesh built from the escape map: one quad per precisionStep map points, four
 * corners per quad, each with an x, height, z position and four colour bytes. Positions scale with
 * the frame size and heights with zRatio. The drag tests follow ReliefMouseDown, ReliefMouseMove
 * and ReliefMouseUp: left drag turns the view, right drag moves it within distance limits.
 */
#include "view/relief_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbelin {
namespace {

MapView ReliefView()
{
    MapView view;
    NewFractal(view, 0, nullptr);
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j) view.current->map[i][j] = static_cast<std::uint8_t>(i + 3 * j);
    view.current->maxIter = 128;
    return view;
}

TEST(ReliefMesh, QuadsPerSideFollowThePrecisionStep)
{
    MapView view = ReliefView();
    // 400 map steps divided by the step and truncated: 400 / 3 gives 133, 400 / 6 gives 66.
    const int expected[] = {400, 200, 133, 100, 80, 66};
    for (int p = 1; p <= 6; ++p) {
        view.precisionStep = p;
        const ReliefMesh mesh = BuildReliefMesh(view, 500, 500);
        EXPECT_EQ(mesh.quadsPerSide, expected[p - 1]);
        EXPECT_EQ(mesh.CornerCount(), static_cast<std::size_t>(expected[p - 1]) * expected[p - 1] * 4);
        // Four colour bytes per corner.
        EXPECT_EQ(mesh.colours.size(), mesh.CornerCount() * 4);
    }
}

TEST(ReliefMesh, CornersInOrderWithTheirPositionsAndColours)
{
    MapView view = ReliefView();
    view.precisionStep = 3;
    view.zRatio = 1.0;
    const ReliefMesh mesh = BuildReliefMesh(view, 500, 500);
    // Quad (f, t) = (1, 2) is the third of the second column of quads.
    const std::size_t quad = 1 * 133 + 2;
    // Corners go (f, t), (f + 1, t), (f + 1, t + 1), (f, t + 1).
    const int corners[4][2] = {{1, 2}, {2, 2}, {2, 3}, {1, 3}};
    for (int k = 0; k < 4; ++k) {
        const std::size_t c = quad * 4 + k;
        // Quad coordinates times the precision step give map indices.
        const int i = corners[k][0] * 3, j = corners[k][1] * 3;
        const std::uint8_t n = view.current->GetValue(i, j);
        // In a 500-wide frame x is (i * 1.25 - 250) / 250, so i = 0 gives -1.
        EXPECT_EQ(mesh.positions[3 * c], static_cast<float>((i * 1.25 - 250) / 250));
        EXPECT_EQ(mesh.positions[3 * c + 1], static_cast<float>(n * 1.25 / 255));
        EXPECT_EQ(mesh.positions[3 * c + 2], static_cast<float>((j * 1.25 - 250) / 250));
        const std::uint32_t colour = ColourOf(view, n);
        // Colour byte b is bits 8b..8b+7 of the packed colour.
        for (int b = 0; b < 4; ++b) EXPECT_EQ(mesh.colours[4 * c + b], colour >> (8 * b) & 0xFF);
    }
    // The far corner of the last quad is map point (399, 399).
    const std::size_t last = mesh.CornerCount() - 2;
    // Second from last is corner (134, 134) of quad (132, 132), map point 399: (399 * 1.25 - 250)
    // / 250 = 0.995.
    EXPECT_NEAR(mesh.positions[3 * last], 0.995, 1e-6);
    EXPECT_NEAR(mesh.positions[3 * last + 2], 0.995, 1e-6);
    EXPECT_EQ(mesh.positions[0], -1.0f);
    EXPECT_EQ(mesh.positions[2], -1.0f);
}

TEST(ReliefMesh, HeightsScaleWithTheFrameAndTheZRatio)
{
    MapView view;
    NewFractal(view, 0, nullptr);
    view.current->map[0][0] = 255;
    view.zRatio = 1.0;
    // Byte 255 with zRatio 1 gives height 1.25; a ratio of 10 divides it to 0.125.
    EXPECT_EQ(BuildReliefMesh(view, 500, 500).positions[1], 1.25f);
    view.zRatio = 10.0;
    EXPECT_EQ(BuildReliefMesh(view, 500, 500).positions[1], 0.125f);
    // A frame wider than high keeps x in -1..1 while z runs to 2W/H - 1.
    view.precisionStep = 1;
    const ReliefMesh wide = BuildReliefMesh(view, 600, 300);
    // With step 1 the last quad's third corner is map point (400, 400).
    const std::size_t far = wide.CornerCount() - 2;  // corner (400, 400)
    EXPECT_EQ(wide.positions[3 * far], 1.0f);
    // z reaches 2 * 600 / 300 - 1 = 3.
    EXPECT_EQ(wide.positions[3 * far + 2], 3.0f);
}

TEST(ReliefDrag, LeftTurnsRightMovesWithinItsLimits)
{
    MapView view;
    EXPECT_FALSE(ReliefMouseMove(view, 5, 5, true, false));  // not dragging
    ReliefMouseDown(view, 10, 10);
    // When both buttons are held the left one is handled: angles change and distance does not.
    EXPECT_TRUE(ReliefMouseMove(view, 15, 7, true, true));  // left wins
    EXPECT_EQ(view.angleY, 25);
    EXPECT_EQ(view.angleX, 57);
    EXPECT_EQ(view.distance, -4.0);

    view.distance = -2.52;
    // Five pixels down move the view 0.05 nearer, from -2.52 to -2.47.
    EXPECT_TRUE(ReliefMouseMove(view, 15, 12, false, true));
    EXPECT_NEAR(view.distance, -2.47, 1e-12);
    // A move that would come nearer than allowed leaves the distance unchanged, yet the pointer
    // position still becomes 40.
    ReliefMouseMove(view, 15, 40, false, true);
    EXPECT_NEAR(view.distance, -2.47, 1e-12);  // no nearer
    // From 40 up to 30 is ten pixels, moving 0.10 farther.
    ReliefMouseMove(view, 15, 30, false, true);
    EXPECT_NEAR(view.distance, -2.57, 1e-12);  // farther is fine

    view.distance = -8.01;
    ReliefMouseMove(view, 15, 20, false, true);
    // A move past the far limit is likewise ignored.
    EXPECT_EQ(view.distance, -8.01);  // no farther
    EXPECT_FALSE(ReliefMouseMove(view, 15, 25, false, false));
    ReliefMouseUp(view);
    // After ReliefMouseUp, moves no longer count as drags.
    EXPECT_FALSE(ReliefMouseMove(view, 15, 30, true, false));

    view.angleY = 2147483647;  // as a map file may carry it
    ReliefMouseDown(view, 0, 0);
    ReliefMouseMove(view, 1, 0, true, false);
    // A one-pixel left drag from the largest int gives the smallest int.
    EXPECT_EQ(view.angleY, -2147483647 - 1);
}

}  // namespace
}  // namespace orbelin
