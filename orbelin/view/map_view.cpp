/*
 * Carries out the map window's commands on a MapView. The current fractal object is replaced,
 * given the view's limits and computed here, and the region commands are passed on to it with the
 * chosen pixel doubled into map indices. Each region command returns false, without touching
 * anything, while the kind is kNoFractal, so the caller knows whether to recompute.
 */
#include "view/map_view.h"

#include "formulas/map_strips.h"

namespace orbelin {

std::uint32_t ColourOf(const MapView& view, std::uint8_t n)
{
    return ColourOf(n, view.style, view.current->maxIter, view.waterPalette);
}

bool HasFractal(const MapView& view) { return view.kind != kNoFractal; }

FormButtons ButtonsOf(const MapView& view)
{
    const bool julia = view.current->mode == 1;
    // Zoom shows only for a chosen point in a form other than Julia (mode 1). The Mandelbrot
    // button shows only in Julia form, whether a point is chosen or not.
    return {view.pointChosen, view.pointChosen && !julia, julia};
}

void NewFractal(MapView& view, int kind, ProgressBar* progressBar)
{
    view.current = CreateFractal(kind, progressBar);
    view.kind = kind;
}

void PrepareFullComputation(MapView& view)
{
    view.current->SetMaxIter(view.iterationSetting);
    view.current->SetBailout(view.bailoutSetting);
}

void RunFullComputation(MapView& view)
{
    PrepareFullComputation(view);
    ComputeMapOnPool(*view.current);
    // The whole map is new, so the cross and the zoom buttons go.
    view.pointChosen = false;
}

bool ZoomIn(MapView& view)
{
    if (!HasFractal(view)) return false;
    // Picture pixels show every second map point, so 2 * chosenX is the map index: pixel 100 is
    // map point 200.
    view.current->Zoom(2 * view.chosenX, 2 * view.chosenY, view.zoomFactor);
    return true;
}

bool ZoomOut(MapView& view)
{
    if (!HasFractal(view)) return false;
    view.current->Zoom(2 * view.chosenX, 2 * view.chosenY, 1.0 / view.zoomFactor);
    return true;
}

bool SwitchToJulia(MapView& view)
{
    if (!HasFractal(view)) return false;
    view.current->ToggleJulia(2 * view.chosenX, 2 * view.chosenY);
    return true;
}

bool SwitchToMandelbrot(MapView& view)
{
    if (!HasFractal(view)) return false;
    view.current->ToggleJulia(0, 0);
    return true;
}

bool ResetRegion(MapView& view)
{
    if (!HasFractal(view)) return false;
    view.current->SetDefaultRegion();
    return true;
}

}  // namespace orbelin
