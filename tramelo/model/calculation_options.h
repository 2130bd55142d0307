#pragma once
// The five sliders of the calculation options and their boxes: scene value
// from a slider position, and the positions and texts a fill shows.
#include <string>

#include "model/scene.h"

namespace tramelo {

enum class TOptionSlider { Iterations, StartIterations, PanX, PanY, Zoom };

struct TOptionsFill {
    int Positions[5];      // TrackBar1..TrackBar5
    std::string Texts[5];  // Edit1..Edit5
};

// What the dialog shows for the scene; reading never changes it.
TOptionsFill FillOptions(const TScene& scene);
// The user moved a slider: its scene value from the position.
void ApplyOptionSlider(TScene& scene, TOptionSlider slider, int position);
// The reset button of a slider's group.
void ResetOptionSlider(TScene& scene, TOptionSlider slider);

}  // namespace tramelo
