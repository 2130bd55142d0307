#include "view/picture_2d.h"

namespace orbelin {

namespace {
std::uint32_t MapColourAt(const MapView& view, int x, int y)
{
    return ColourOf(view, view.current->GetValue(2 * x, 2 * y));
}
}  // namespace

void DrawPicture(const MapView& view, Picture2D& picture)
{
    for (int a = 0; a <= picture.width - 2; ++a)
        for (int b = 0; b <= picture.height - 2; ++b) picture.Set(a, b, MapColourAt(view, a, b));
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
