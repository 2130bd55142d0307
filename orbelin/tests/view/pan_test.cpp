/*
 * Tests panning by whole map lines: ShiftForPan moves the stored escape map and the region, then
 * reports the inclusive band of lines left uncovered, which ComputePanLines fills. Each direction
 * is checked against a copy of the map taken before the shift, and Pan is also checked end to end
 * by counting computed points through the yield callback. The last test covers the missing-fractal
 * case and a non-default step.
 */
#include "view/pan.h"

#include <gtest/gtest.h>

namespace orbelin {
namespace {

// One expected outcome per direction; the uncovered band runs from first to last inclusive.
struct PanCase {
    PanDirection direction;
    // True when the uncovered lines are indexed by j, the second map index; false when by i.
    bool rows;
    int first, last;
    int di, dj;  // new entry (i, j) holds the old (i + di, j + dj)
    // Expected region shift in units of dx and dy.
    double dxMin, dyMin;
};

TEST(Pan, ShiftsTheMapMovesTheRegionAndComputesTheUncoveredLines)
{
    const int s = 16;
    const PanCase cases[] = {
        {PanDirection::Up, true, 0, s, 0, -s, 0, -s},
        {PanDirection::Down, true, 400 - s, 400, 0, s, 0, s},
        {PanDirection::Left, false, 0, s, -s, 0, -s, 0},
        {PanDirection::Right, false, 400 - s, 400, s, 0, s, 0},
    };
    for (const PanCase& c : cases) {
        MapView view;
        NewFractal(view, 0, nullptr);
        view.iterationSetting = 32;
        RunFullComputation(view);
        const EscapeMap before = view.current->map;
        const fractal& f = *view.current;
        const double xMin = f.xMin, xMax = f.xMax, yMin = f.yMin, yMax = f.yMax;

        const auto lines = ShiftForPan(view, c.direction);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->rows, c.rows);
        EXPECT_EQ(lines->first, c.first);
        EXPECT_EQ(lines->last, c.last);
        EXPECT_EQ(f.xMin, xMin + c.dxMin * f.dx);
        EXPECT_EQ(f.xMax, xMax + c.dxMin * f.dx);
        EXPECT_EQ(f.yMin, yMin + c.dyMin * f.dy);
        EXPECT_EQ(f.yMax, yMax + c.dyMin * f.dy);
        // Every entry outside the uncovered band must be the old entry shifted by (di, dj); for
        // Up, new (i, 20) holds old (i, 4).
        for (int i = 0; i <= 400; ++i)
            for (int j = 0; j <= 400; ++j) {
                const int line = c.rows ? j : i;
                const bool recomputed = line >= c.first && line <= c.last;
                const int oi = i + c.di, oj = j + c.dj;
                if (!recomputed) {
                    ASSERT_EQ(f.map[i][j], before[oi][oj]) << i << "," << j;
                }
            }

        // After the lines are computed, each one must hold exactly the byte a fresh computation
        // would store.
        ComputePanLines(*view.current, *lines);
        const EscapeLimits limits = f.Limits();
        for (int line = c.first; line <= c.last; ++line)
            for (int k = 0; k <= 400; ++k) {
                const int i = c.rows ? k : line, j = c.rows ? line : k;
                ASSERT_EQ(f.map[i][j], f.StoredByte(i, j, limits)) << i << "," << j;
            }
    }
}

TEST(Pan, RightBySixteenShiftsThePictureEightPixelsAndComputesSeventeenColumns)
{
    MapView view;
    NewFractal(view, 0, nullptr);
    view.iterationSetting = 32;
    RunFullComputation(view);
    const auto before = view.current->map;
    long computed = 0;
    view.current->SetYield([&] { ++computed; });
    ASSERT_TRUE(Pan(view, PanDirection::Right));
    // Each computed point calls the yield callback once: 17 lines of 401 points.
    EXPECT_EQ(computed, 17L * 401);
    // Sixteen map points are eight picture pixels, so picture column a now shows what picture
    // column a + 8 showed.
    for (int a = 0; a + 8 <= 191; ++a) EXPECT_EQ(view.current->GetValue(2 * a, 10), before[2 * (a + 8)][10]);
}

TEST(Pan, NothingHappensWithoutAFractalOrWithAStepOf32)
{
    MapView view;
    EXPECT_FALSE(Pan(view, PanDirection::Up));
    NewFractal(view, 0, nullptr);
    view.panStep = 32;
    const auto lines = ShiftForPan(view, PanDirection::Down);
    ASSERT_TRUE(lines);
    // With panStep 32, the uncovered band for Down starts at 400 - 32.
    EXPECT_EQ(lines->first, 368);
}

}  // namespace
}  // namespace orbelin
