#pragma once
// "Přizpůsobit výstup": the output zoom and shift that make the attractor
// fill the output picture with a small margin.  The attractor's extent comes
// from a quick walk of its own generator, so the drawing that follows sees
// the shared generator exactly where it was.
#include <optional>

#include "model/output_transform.h"
#include "model/scene.h"

namespace tramelo {

inline constexpr int kFitPoints = 20000;          // points walked, the first ones skipped
inline constexpr long double kFitMargin = 0.05L;  // of the picture's width and height, on each side
inline constexpr const char* kNothingToFit = "Výsledný fraktál nemá žádný bod, který by bylo možné zobrazit.";

struct TOutputView {
    float Zoom = 1.0f;
    float PanX = 0.0f;
    float PanY = 0.0f;
};

struct TExtent {
    long double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// The extent of the attractor as the output window would plot it (after the
// output transformation when `transform` is given); nothing when the scene
// has no entity or the walk gives no finite point.
std::optional<TExtent> AttractorExtent(const TScene& scene, const TOutputTransformParams* transform,
                                       int points = kFitPoints);

// The view that puts `extent` in the middle of the picture, as large as the
// margin allows; a single point keeps the zoom and is only centred.
TOutputView FittedView(const TExtent& extent, float currentZoom);

}  // namespace tramelo
