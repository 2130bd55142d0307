#include "model/output_fit.h"

#include <algorithm>
#include <cmath>

#include "model/float_fault.h"
#include "model/probabilities.h"
#include "model/random_generator.h"

namespace tramelo {

namespace {

using L = long double;

constexpr int kRunIn = 20;
// Beyond this the walk is taken to diverge: the picture could not show it anyway.
constexpr L kWalkLimit = 1e9L;

}  // namespace

std::optional<TExtent> AttractorExtent(const TScene& scene, const TOutputTransformParams* transform, int points)
{
    if (scene.EntityCount < 2) return std::nullopt;
    // the probabilities as a drawing would compute them, on a copy: fitting is no edit
    TScene weighted = scene;
    RecomputeProbabilities(weighted);
    NormaliseProbabilities(weighted);

    TRandom random;
    const int last = std::min<int>(weighted.EntityCount, kMaxSlots);
    std::optional<TExtent> extent;
    L x = 0, y = 0;
    for (int i = 0; i < points; ++i) {
        // the slot choice of the drawing: the last slot takes what the others leave over
        const L r = random.Next();
        int k = 2;
        L sum = 0;
        for (; k < last; ++k) {
            sum += weighted.Entities[k].Probability;
            if (!(sum <= r)) break;
        }
        const TEntity& e = weighted.Entities[k];
        const L ox = x, oy = y;
        x = e.A11 * ox + e.A12 * oy + e.TX;
        y = e.A21 * ox + e.A22 * oy + e.TY;
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kWalkLimit || std::fabs(y) > kWalkLimit) break;
        if (i < kRunIn) continue;
        L px = x, py = y;
        if (transform) {
            try {
                const TTransformedPoint t = Trans(*transform, static_cast<float>(x), static_cast<float>(y));
                px = t.X;
                py = t.Y;
            } catch (const FloatFault&) {
                continue;  // a point the transformation cannot take is not drawn either
            }
            if (!std::isfinite(px) || !std::isfinite(py)) continue;
        }
        if (!extent) {
            extent = TExtent{px, px, py, py};
        } else {
            extent->MinX = std::min(extent->MinX, px);
            extent->MaxX = std::max(extent->MaxX, px);
            extent->MinY = std::min(extent->MinY, py);
            extent->MaxY = std::max(extent->MaxY, py);
        }
    }
    return extent;
}

TOutputView FittedView(const TExtent& extent, float currentZoom)
{
    const L width = extent.MaxX - extent.MinX, height = extent.MaxY - extent.MinY;
    const L usableX = kPictureWidth * (1 - 2 * kFitMargin), usableY = kPictureHeight * (1 - 2 * kFitMargin);
    L zoom = currentZoom;
    if (width > 0 || height > 0) {
        const L zx = width > 0 ? usableX / width : HUGE_VALL;
        const L zy = height > 0 ? usableY / height : HUGE_VALL;
        zoom = std::min(zx, zy);
    }
    TOutputView view;
    view.Zoom = ToFloat(zoom);
    // a point lands on round(x * zoom + pan) + origin: the middle goes to the origin
    const L cx = (extent.MinX + extent.MaxX) / 2, cy = (extent.MinY + extent.MaxY) / 2;
    view.PanX = ToFloat(-cx * view.Zoom);
    view.PanY = ToFloat(-cy * view.Zoom);
    return view;
}

}  // namespace tramelo
