#include "view/picture_2d.h"

#include <array>

namespace orbelin {

namespace {
std::uint32_t MapColourAt(const MapView& view, int x, int y)
{
    return ColourOf(view, view.current->GetValue(2 * x, 2 * y));
}
}  // namespace

void DrawPicture(const MapView& view, Picture2D& picture)
{
    // A byte's colour depends on nothing else that changes across the picture:
    // each of the 256 is worked out once.
    std::array<std::uint32_t, 256> colours;
    for (int n = 0; n < 256; ++n) colours[n] = ColourOf(view, static_cast<std::uint8_t>(n));
    // Row by row, straight from the map: this runs after every computation,
    // before the progress window's close delay begins.
    const EscapeMap& map = view.current->map;
    for (int b = 0; b <= picture.height - 2; ++b) {
        std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(b) * picture.width;
        for (int a = 0; a <= picture.width - 2; ++a)
            row[a] = colours[2 * a < kMapStride && 2 * b < kMapStride ? map[2 * a][2 * b] : 0];
    }
    if (view.pointChosen) DrawCross(view, picture);
}

void DrawCross(const MapView& view, Picture2D& picture)
{
    const int x = view.chosenX;
    const int y = view.chosenY;
    for (int k = -kCrossArm; k < kCrossArm; ++k) {
        picture.Set(x, y + k, kCrossColour);
        picture.Set(x + k, y, kCrossColour);
    }
}

void EraseCross(const MapView& view, Picture2D& picture)
{
    const int x = view.chosenX;
    const int y = view.chosenY;
    // Positions past the picture's edges have no pixel to repaint and lie
    // past the map: they are left alone.
    auto repaint = [&](int px, int py) {
        if (picture.Contains(px, py)) picture.Set(px, py, MapColourAt(view, px, py));
    };
    for (int k = 1; k <= kCrossArm; ++k) {
        repaint(x, y - k);
        repaint(x, y + k);
        repaint(x - k, y);
        repaint(x + k, y);
    }
    repaint(x, y);
}

bool ClickPicture(MapView& view, Picture2D& picture, int x, int y)
{
    if (!HasFractal(view) || !picture.Contains(x, y)) return false;
    if (view.pointChosen) EraseCross(view, picture);
    view.chosenX = static_cast<std::uint8_t>(x);
    view.chosenY = static_cast<std::uint8_t>(y);
    view.pointChosen = true;
    DrawCross(view, picture);
    return true;
}

}  // namespace orbelin
