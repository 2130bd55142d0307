/*
 * Tests for MapView as seen through its free functions: its state before any fractal exists, how a
 * clicked picture point becomes the Julia parameter and gates the form buttons, how zooming
 * centres on the chosen point, and what a full computation copies from the settings. Each test
 * builds a fresh view and drives it only through those calls.
 */
#include "view/map_view.h"

#include <gtest/gtest.h>

#include "view/picture_2d.h"

namespace orbelin {
namespace {

TEST(MapView, StartsWithoutAFractalAndItsDefaults)
{
    MapView view;
    EXPECT_FALSE(HasFractal(view));
    EXPECT_EQ(view.kind, 99);
    ASSERT_TRUE(view.current);
    EXPECT_EQ(view.current->width, 400);
    EXPECT_EQ(view.precisionStep, 3);
    EXPECT_EQ(view.zoomFactor, 2);
    EXPECT_EQ(view.panStep, 16);
    EXPECT_EQ(view.iterationSetting, 128);
    EXPECT_EQ(view.bailoutSetting, 256);
    EXPECT_EQ(view.distance, -4.0);
    // With no fractal, each of these commands reports that it did nothing.
    for (bool (*command)(MapView&) : {ZoomIn, ZoomOut, SwitchToJulia, SwitchToMandelbrot, ResetRegion})
        EXPECT_FALSE(command(view));
    const FormButtons b = ButtonsOf(view);
    EXPECT_FALSE(b.zoom || b.julia || b.mandelbrot);
}

TEST(MapView, ChosenPointBecomesTheJuliaParameter)
{
    MapView view;
    NewFractal(view, 0, nullptr);
    RunFullComputation(view);
    Picture2D picture;
    ClickPicture(view, picture, 100, 50);
    FormButtons b = ButtonsOf(view);
    EXPECT_TRUE(b.zoom && b.julia && !b.mandelbrot);

    // A reference, so the checks after SwitchToJulia read the same fractal object the switch
    // changed.
    const fractal& f = *view.current;
    const double re = 200 * f.dx + f.xMin, im = 100 * f.dy + f.yMin;
    ASSERT_TRUE(SwitchToJulia(view));
    EXPECT_EQ(f.juliaRe, re);
    EXPECT_EQ(f.juliaIm, im);
    EXPECT_EQ(f.xMin, -1.75);
    view.iterationSetting = 32;
    RunFullComputation(view);
    b = ButtonsOf(view);
    // The full computation drops the chosen point, so zoom and Julia go off until the next click.
    EXPECT_TRUE(!b.zoom && !b.julia && b.mandelbrot);
    ClickPicture(view, picture, 10, 10);
    b = ButtonsOf(view);
    EXPECT_TRUE(b.zoom && !b.julia && b.mandelbrot);
}

TEST(MapView, ZoomAroundTheChosenPointByTheZoomFactor)
{
    MapView view;
    NewFractal(view, 0, nullptr);
    view.chosenX = 100;
    view.chosenY = 100;
    view.zoomFactor = 4;
    ZoomIn(view);
    // Picture x 100 is map point 200, which is -2.0 + 200 * 2.5 / 400 = -0.75; the span 2.5
    // shrinks fourfold, leaving half a width of 2.5 / 8 to the left.
    EXPECT_EQ(view.current->dx, 2.5 / 400 / 4);
    EXPECT_EQ(view.current->xMin, -0.75 - 2.5 / 8);
    ZoomOut(view);
    // Zooming out by the same factor restores the original step.
    EXPECT_EQ(view.current->dx, 2.5 / 400);
    ResetRegion(view);
    EXPECT_EQ(view.current->xMin, -2.0);
}

TEST(MapView, FullComputationUsesTheSettingsAndDropsThePoint)
{
    MapView view;
    NewFractal(view, 1, nullptr);
    view.iterationSetting = 64;
    view.bailoutSetting = 32;
    view.pointChosen = true;
    RunFullComputation(view);
    // A full computation copies iterationSetting and bailoutSetting into the fractal.
    EXPECT_EQ(view.current->maxIter, 64);
    EXPECT_EQ(view.current->bailout, 32);
    EXPECT_FALSE(view.pointChosen);
    EXPECT_EQ(view.kind, 1);
}

}  // namespace
}  // namespace orbelin
