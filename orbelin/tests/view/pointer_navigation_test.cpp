/*
 * Tests pointer navigation on the map view: WheelZoom zooms about the point under the pointer, and
 * a drag shifts the map like the pan buttons. ShiftForDrag moves the map and region and reports
 * which columns and rows are uncovered, or asks for a whole recomputation; ComputeDragLines then
 * fills them. Results are compared with the pan and button zoom paths on identical views.
 */
#include "view/pointer_navigation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view/pan.h"

namespace orbelin {
namespace {

// Picture pixel p shows map point 2p, so its coordinate is min plus 2p steps.
double MapX(const fractal& f, int pixel) { return f.xMin + 2 * pixel * f.dx; }
double MapY(const fractal& f, int pixel) { return f.yMin + 2 * pixel * f.dy; }

TEST(WheelZoom, ThePointUnderThePointerStaysUnderIt)
{
    struct Case {
        int x, y;
        bool in;
    } cases[] = {{0, 0, true},  {100, 100, true},  {37, 181, true}, {199, 3, true},
                 {0, 0, false}, {100, 100, false}, {150, 20, false}};
    for (const Case& c : cases) {
        MapView view;
        NewFractal(view, 0, nullptr);
        const fractal& f = *view.current;
        // Coordinates under the pointer and steps taken before the zoom.
        const double x = MapX(f, c.x), y = MapY(f, c.y), dx = f.dx, dy = f.dy;
        ASSERT_TRUE(WheelZoom(view, c.x, c.y, c.in));
        // Zooming in halves the step; zooming out doubles it.
        const double factor = c.in ? 2.0 : 0.5;
        EXPECT_DOUBLE_EQ(view.current->dx, dx / factor);
        EXPECT_DOUBLE_EQ(view.current->dy, dy / factor);
        // The map coordinate under the same pixel must stay within 1e-12 of its old value.
        EXPECT_NEAR(MapX(*view.current, c.x), x, 1e-12) << c.x << "," << c.y << "," << c.in;
        EXPECT_NEAR(MapY(*view.current, c.y), y, 1e-12) << c.x << "," << c.y << "," << c.in;
    }
    MapView none;
    // A view without a fractal refuses the wheel.
    EXPECT_FALSE(WheelZoom(none, 10, 10, true));
}

TEST(WheelZoom, InAtTheMiddleIsTheZoomButtonAroundTheMiddle)
{
    MapView a, b;
    NewFractal(a, 0, nullptr);
    NewFractal(b, 0, nullptr);
    WheelZoom(a, 100, 100, true);
    // Picture (100, 100) is map (200, 200), the map centre, so both paths must give bit-identical
    // regions.
    b.current->Zoom(200, 200, 2.0);
    EXPECT_EQ(a.current->xMin, b.current->xMin);
    EXPECT_EQ(a.current->yMax, b.current->yMax);
    EXPECT_EQ(a.current->dx, b.current->dx);
}

TEST(DragPan, MatchesThePanButtonsAndComputesTheUncoveredLines)
{
    // Dragging right by 8 pixels is "Vlevo" by 16 map points; down by 8 is "Nahoru".
    struct Case {
        int dx, dy;
        PanDirection button;
    } cases[] = {{8, 0, PanDirection::Left},
                 {-8, 0, PanDirection::Right},
                 {0, 8, PanDirection::Up},
                 {0, -8, PanDirection::Down}};
    for (const Case& c : cases) {
        MapView dragged, panned;
        for (MapView* v : {&dragged, &panned}) {
            NewFractal(*v, 0, nullptr);
            v->iterationSetting = 32;
            v->bailoutSetting = 32;
            RunFullComputation(*v);
        }
        const auto lines = ShiftForDrag(dragged, c.dx, c.dy);
        ASSERT_TRUE(lines);
        // An 8-pixel drag is 16 map points, well inside the map, so only some lines are
        // recomputed.
        EXPECT_FALSE(lines->whole);
        ComputeDragLines(*dragged.current, *lines);
        Pan(panned, c.button);
        EXPECT_EQ(dragged.current->xMin, panned.current->xMin);
        EXPECT_EQ(dragged.current->yMax, panned.current->yMax);
        // The whole escape map, not just the region, must match the button pan.
        EXPECT_EQ(dragged.current->map, panned.current->map) << c.dx << "," << c.dy;
    }
}

TEST(DragPan, DiagonalAndPastTheMap)
{
    MapView view;
    NewFractal(view, 0, nullptr);
    view.iterationSetting = 32;
    view.bailoutSetting = 32;
    RunFullComputation(view);
    const EscapeMap before = view.current->map;
    // Picture (-5, 7) is (-10, 14) map points: new (i, j) holds old (i + 10, j - 14), so i
    // 390..400 and j 0..14 are uncovered.
    const auto lines = ShiftForDrag(view, -5, 7);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->columnFirst, 390);
    EXPECT_EQ(lines->columnLast, 400);
    EXPECT_EQ(lines->rowFirst, 0);
    EXPECT_EQ(lines->rowLast, 14);
    EXPECT_EQ(view.current->map[0][15], before[10][1]);
    EXPECT_EQ(view.current->map[389][400], before[399][386]);
    // A drag of no distance gives no lines.
    EXPECT_FALSE(ShiftForDrag(view, 0, 0));
    // 201 pixels are 402 map points, more than the map's 401, so nothing can be kept.
    EXPECT_TRUE(ShiftForDrag(view, 201, 0)->whole);
    MapView none;
    EXPECT_FALSE(ShiftForDrag(none, 3, 3));
}

}  // namespace
}  // namespace orbelin
