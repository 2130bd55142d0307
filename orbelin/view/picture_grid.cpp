#include "view/picture_grid.h"

#include <algorithm>

namespace orbelin {

bool IsLargePictureSize(PictureSize size)
{
    auto inRange = [](int v) { return v >= kLargePictureMin && v <= kLargePictureMax; };
    return inRange(size.width) && inRange(size.height);
}

std::unique_ptr<fractal> MakePictureGrid(const MapView& view, PictureSize size, int maxIter, int bailout)
{
    if (!HasFractal(view) || size.width < 2 || size.height < 2) return nullptr;
    const fractal& map = *view.current;
    std::unique_ptr<fractal> grid = CreateFractal(view.kind);
    grid->mode = map.mode;
    grid->juliaRe = map.juliaRe;
    grid->juliaIm = map.juliaIm;
    grid->savedRegion = map.savedRegion;
    grid->SetMaxIter(maxIter);
    grid->SetBailout(bailout);

    // Map points per pixel: the short side spans the map's 400 steps.  With
    // 401 pixels it is exactly 1, the offsets exactly 0, and the steps and
    // bounds the map's own.
    const double scale = static_cast<double>(kMapLast) / (std::min(size.width, size.height) - 1);
    const double centre = kMapLast / 2.0;
    const double firstColumn = centre - (size.width - 1) / 2.0 * scale;
    const double firstRow = centre - (size.height - 1) / 2.0 * scale;
    grid->dx = map.dx * scale;
    grid->dy = map.dy * scale;
    grid->xMin = map.xMin + firstColumn * map.dx;
    grid->yMin = map.yMin + firstRow * map.dy;
    grid->width = size.width - 1;
    grid->height = size.height - 1;
    grid->xMax = grid->xMin + grid->width * grid->dx;
    grid->yMax = grid->yMin + grid->height * grid->dy;
    return grid;
}

}  // namespace orbelin
