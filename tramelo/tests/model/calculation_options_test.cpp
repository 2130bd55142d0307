/*
 * Checks how the calculation-options sliders map to scene values and back. ApplyOptionSlider turns
 * a slider position into a scene value, FillOptions turns the scene into five slider positions and
 * right-aligned texts, and ResetOptionSlider restores one default. Each apply is followed by a
 * fill, so every scale is checked in both directions.
 */
#include "model/calculation_options.h"

#include <gtest/gtest.h>

#include "model/float_fault.h"

using namespace tramelo;

TEST(CalculationOptions, FillOfTheStartValues)
{
    TScene scene;
    const TOptionsFill f = FillOptions(scene);
    // Positions follow the TOptionSlider order: iterations, start iterations, pan X, pan Y, zoom.
    // The pans rest at their middle, 50, for 0, and the zoom rests at 20 for 1.
    EXPECT_EQ(std::vector<int>(f.Positions, f.Positions + 5), (std::vector<int>{5, 1, 50, 50, 20}));
    EXPECT_EQ(f.Texts[0], "   500");
    EXPECT_EQ(f.Texts[1], "    10");
    EXPECT_EQ(f.Texts[2], "     0");
    EXPECT_EQ(f.Texts[4], "  1.0000");
}

TEST(CalculationOptions, SliderPositionsGiveSceneValues)
{
    struct Case {
        TOptionSlider slider;
        int position;
        int iterations, start;
        float panX, panY, zoom;
        const char* text;
    };
    // The cases fix the scales: iterations step by 100 (100 gives 10000), start iterations by 10
    // (37 gives 370), pans by 20 around 50 (51 gives 20, 0 gives -1000), and zoom by a tenth of a
    // decade around 20 (0 gives 0.01, 40 gives 100).
    const Case cases[] = {
        {TOptionSlider::Iterations, 100, 10000, 10, 0, 0, 1, " 10000"},
        {TOptionSlider::StartIterations, 37, 500, 370, 0, 0, 1, "   370"},
        {TOptionSlider::PanX, 51, 500, 10, 20, 0, 1, "    20"},
        {TOptionSlider::PanY, 0, 500, 10, 0, -1000, 1, " -1000"},
        {TOptionSlider::Zoom, 0, 500, 10, 0, 0, 0.01f, "  0.0100"},
        {TOptionSlider::Zoom, 40, 500, 10, 0, 0, 100, "100.0000"},
    };
    for (const Case& c : cases) {
        TScene scene;
        ApplyOptionSlider(scene, c.slider, c.position);
        EXPECT_EQ(scene.Settings.MaxIterations, c.iterations);
        EXPECT_EQ(scene.Settings.StartIterations, c.start);
        EXPECT_EQ(scene.OutputPanX, c.panX);
        EXPECT_EQ(scene.OutputPanY, c.panY);
        EXPECT_EQ(scene.OutputZoom, c.zoom);
        const TOptionsFill f = FillOptions(scene);
        EXPECT_EQ(f.Positions[static_cast<int>(c.slider)], c.position);
        EXPECT_EQ(f.Texts[static_cast<int>(c.slider)], c.text);
    }
}

TEST(CalculationOptions, FillShowsOffGridValuesWithoutChangingThem)
{
    TScene scene;
    scene.OutputPanX = 10;  // one palette step, between two slider positions
    scene.OutputZoom = 64;
    const TOptionsFill f = FillOptions(scene);
    EXPECT_EQ(f.Positions[2], 50);  // round(50.5) to even
    EXPECT_EQ(f.Texts[2], "    10");
    // log10(64) is about 1.806, so the position is 20 + 18.06, which rounds to 38.
    EXPECT_EQ(f.Positions[4], 38);
    EXPECT_EQ(f.Texts[4], " 64.0000");
    // Filling only reads the scene, so the pan stays off the slider grid.
    EXPECT_EQ(scene.OutputPanX, 10.0f);
}

TEST(CalculationOptions, ResetButtons)
{
    TScene scene;
    ApplyOptionSlider(scene, TOptionSlider::Iterations, 37);
    ApplyOptionSlider(scene, TOptionSlider::Zoom, 3);
    ResetOptionSlider(scene, TOptionSlider::Iterations);
    ResetOptionSlider(scene, TOptionSlider::Zoom);
    EXPECT_EQ(scene.Settings.MaxIterations, 500);
    EXPECT_EQ(scene.OutputZoom, 1.0f);
    EXPECT_EQ(FillOptions(scene).Positions[0], 5);
}

TEST(CalculationOptions, ZoomWithoutALogarithmIsAFaultNotASliderPosition)
{
    TScene scene;
    scene.OutputZoom = 0.0f;  // only a damaged document holds this
    // The zoom slider's position comes from a logarithm, so a zero zoom raises FloatFault instead
    // of giving a position.
    EXPECT_THROW(FillOptions(scene), FloatFault);
}
