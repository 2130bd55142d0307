#pragma once
// MapView: the viewer's whole state besides its windows -- the current fractal
// object, display and relief settings, the limits, the water palette and the
// chosen point -- and the commands of the map window as plain functions on it.
// The window calls these and then redraws; nothing here keeps hidden state.
#include <cstdint>
#include <memory>

#include "formulas/fractal.h"
#include "formulas/fractal_kinds.h"
#include "view/colour_styles.h"

namespace orbelin {

struct MapView {
    int kind = kNoFractal;                                         // 0..8, or kNoFractal before the first fractal
    std::unique_ptr<fractal> current = CreateFractal(kNoFractal);  // never null
    std::int32_t precisionStep = 3;                                // relief sampling step 1..6
    std::int32_t style = 0;                                        // colour style 0..5
    double zRatio = 3.0;                                           // relief height divisor 1..10
    std::int32_t angleY = 20;                                      // relief rotation, degrees
    std::int32_t angleX = 60;
    double distance = -4.0;       // relief camera distance
    std::uint8_t zoomFactor = 2;  // 2, 4, 8 or 16
    std::uint8_t panStep = 16;    // map points per pan: 2, 4, 8, 16 or 32
    std::int32_t bailoutSetting = 256;
    std::int32_t iterationSetting = 128;
    WaterPalette waterPalette{};
    std::uint8_t chosenX = 0;  // last click in the 2D picture, pixels
    std::uint8_t chosenY = 0;
    bool pointChosen = false;  // the zoom buttons are shown and the cross drawn
    bool reliefDragging = false;
    int lastMouseX = 0;  // relief drag position
    int lastMouseY = 0;
};

// The current colour of a map byte.
std::uint32_t ColourOf(const MapView& view, std::uint8_t n);
bool HasFractal(const MapView& view);

// What the buttons of the 2D frame show.
struct FormButtons {
    bool zoom = false;        // zoom in and zoom out buttons visible and enabled
    bool julia = false;       // Julia button enabled
    bool mandelbrot = false;  // Mandelbrot button enabled
};
FormButtons ButtonsOf(const MapView& view);

// "Nový": replaces the current object by a new one of that kind (0..8).
// The caller then recomputes (PrepareFullComputation, ComputeAll, ...).
void NewFractal(MapView& view, int kind, ProgressBar* progressBar);
// Hands the iteration and bailout settings to the current object.
void PrepareFullComputation(MapView& view);
// A whole computation without a window: prepare, the whole map on the
// thread pool (the bytes ComputeAll stores), point off.
void RunFullComputation(MapView& view);

// Region commands; each changes only the region (and the chosen point's use),
// the caller recomputes afterwards.  They do nothing without a fractal and
// return whether they did something.
bool ZoomIn(MapView& view);         // around the chosen point, by the zoom factor
bool ZoomOut(MapView& view);        // by 1 / zoom factor
bool SwitchToJulia(MapView& view);  // the chosen point becomes the Julia parameter
bool SwitchToMandelbrot(MapView& view);
bool ResetRegion(MapView& view);  // the default region of the current form

}  // namespace orbelin
