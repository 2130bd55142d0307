/*
 * Converts between scene settings and the five sliders of the calculation options. FillOptions
 * reads slider positions and texts from the scene. ApplyOptionSlider undoes that for one slider,
 * and ResetOptionSlider restores a slider's default. Iterations move in steps of 100 and the
 * run-in in steps of 10. Pan moves in steps of 20 from -1000, and zoom has ten positions per
 * decade.
 */
#include "model/calculation_options.h"

#include <cmath>

#include "model/float_fault.h"
#include "model/number_text.h"
#include "model/rounding.h"

namespace tramelo {

TOptionsFill FillOptions(const TScene& scene)
{
    const TSceneSettings& s = scene.Settings;
    TOptionsFill f;
    // Integer division truncates. MaxIterations 550 shows position 5 with text 550, and touching
    // the slider then sets 500.
    f.Positions[0] = s.MaxIterations / 100;
    f.Positions[1] = s.StartIterations / 10;
    // Inverse of the PanX case below: pan -200 gives (800)*0.05 = 40, and 40*20-1000 gives -200
    // back.
    f.Positions[2] = RoundHalfEven((static_cast<long double>(scene.OutputPanX) + 1000) * 0.05L);
    f.Positions[3] = RoundHalfEven((static_cast<long double>(scene.OutputPanY) + 1000) * 0.05L);
    // a zoom of 0 or below (only from a bad document) ends the fill as an invalid operation
    f.Positions[4] = RoundHalfEven(10 * std::log10(static_cast<long double>(scene.OutputZoom)) + 20);
    f.Texts[0] = FormatInt(s.MaxIterations, 6);
    f.Texts[1] = FormatInt(s.StartIterations, 6);
    f.Texts[2] = FormatReal(scene.OutputPanX, 6, 0);
    f.Texts[3] = FormatReal(scene.OutputPanY, 6, 0);
    f.Texts[4] = FormatReal(scene.OutputZoom, 8, 4);
    return f;
}

void ApplyOptionSlider(TScene& scene, TOptionSlider slider, int position)
{
    switch (slider) {
    case TOptionSlider::Iterations: scene.Settings.MaxIterations = position * 100; break;
    case TOptionSlider::StartIterations: scene.Settings.StartIterations = position * 10; break;
    case TOptionSlider::PanX: scene.OutputPanX = ToFloat(position * 20 - 1000); break;
    case TOptionSlider::PanY: scene.OutputPanY = ToFloat(position * 20 - 1000); break;
    // Position 20 gives zoom 1, 30 gives 10 and 10 gives 0.1, matching 10*log10(zoom)+20 in
    // FillOptions.
    case TOptionSlider::Zoom: scene.OutputZoom = ToFloat(std::pow(10.0L, (position - 20) / 10.0L)); break;
    }
}

void ResetOptionSlider(TScene& scene, TOptionSlider slider)
{
    switch (slider) {
    // These defaults match positions 5, 1, 50, 50 and 20 in FillOptions.
    case TOptionSlider::Iterations: scene.Settings.MaxIterations = 500; break;
    case TOptionSlider::StartIterations: scene.Settings.StartIterations = 10; break;
    case TOptionSlider::PanX: scene.OutputPanX = 0.0f; break;
    case TOptionSlider::PanY: scene.OutputPanY = 0.0f; break;
    case TOptionSlider::Zoom: scene.OutputZoom = 1.0f; break;
    }
}

}  // namespace tramelo
