#pragma once
// The sample points of a 2D picture of any size: a fractal object of the
// current kind, form and Julia parameter whose map indices are the picture's
// pixels, so that column a, row b stands for (xMin + a*dx) + (yMin + b*dy)i --
// the very arithmetic of the 401 x 401 map.  The region of the map fills the
// picture's short side; the long side shows more of the plane at the same
// step, so nothing is stretched.
#include <memory>

#include "view/map_view.h"

namespace orbelin {

inline constexpr int kLargePictureMin = 200;
inline constexpr int kLargePictureMax = 16384;

struct PictureSize {
    int width = 0;
    int height = 0;
};

bool IsLargePictureSize(PictureSize size);

// A fresh object of the view's kind with the given limits, its region and
// steps laid over the picture's pixels.  At 401 x 401 its points are the
// map's points bit for bit.  Nothing without a fractal.
std::unique_ptr<fractal> MakePictureGrid(const MapView& view, PictureSize size, int maxIter, int bailout);

}  // namespace orbelin
