/*
 * Picks the mesh size and perspective for a frame: a square frame keeps the defaults, any other
 * gets a square mesh of its shorter side and the frame's aspect.
 */
#include "view/relief_projection.h"

#include <algorithm>
#include <cmath>

namespace orbelin {

ReliefProjection ReliefProjectionFor(int frameWidth, int frameHeight)
{
    const int w = std::max(frameWidth, 1);
    const int h = std::max(frameHeight, 1);
    ReliefProjection p;
    if (w == h) {
        p.meshWidth = w;
        p.meshHeight = h;
        return p;
    }
    const int side = std::min(w, h);
    p.meshWidth = side;
    p.meshHeight = side;
    p.aspect = static_cast<double>(w) / h;
    if (w < h) {
        // Keep the 30 degrees across the narrow width: the vertical angle grows.
        const double pi = std::acos(-1.0);
        const double halfX = 15.0 * pi / 180.0;
        // For 300 x 600: atan(tan 15° * 2) ≈ 28.2°, so the vertical angle is about 56.4°.
        p.fieldOfViewY = 2.0 * std::atan(std::tan(halfX) * h / w) * 180.0 / pi;
    }
    return p;
}

}  // namespace orbelin
