/*
 * Builds the relief's OpenGL arrays from the current fractal and handles the mouse drag that turns
 * it or moves it nearer or farther. BuildReliefMesh samples every p-th map point and looks up each
 * byte's colour and height in tables filled once. It then fills the arrays strip by strip on the
 * shared thread pool; each strip writes its own stretch, so no locking is needed. The mouse
 * functions share reliefDragging and the last pointer position in MapView: Down starts a drag,
 * Move acts only during one, and Up ends it.
 */
#include "view/relief_mesh.h"

#include <array>

#include "formulas/thread_pool.h"

namespace orbelin {

ReliefMesh BuildReliefMesh(const MapView& view, int frameWidth, int frameHeight)
{
    ReliefMesh mesh;
    const fractal& f = *view.current;
    // A step outside 1..6 never comes from the program's menus or files.
    const int p = view.precisionStep >= 1 && view.precisionStep <= 6 ? view.precisionStep : 3;
    // Integer division: the last sampled point is n*p, which falls short of kMapLast when p does
    // not divide it.
    const int n = kMapLast / p;
    mesh.quadsPerSide = n;

    const double w = frameWidth;
    const double h = frameHeight;
    const double scale = w / 400;
    // Colour and height depend on the byte alone.
    std::array<std::uint32_t, 256> colour{};
    std::array<float, 256> height{};
    for (int b = 0; b < 256; ++b) {
        colour[b] = ColourOf(view, static_cast<std::uint8_t>(b));
        // Byte 255 at Z ratio 3 in a 500-pixel frame: 255 * 1.25 / (255 * 3) ≈ 0.417.
        height[b] = static_cast<float>(b * scale / (255 * view.zRatio));
    }
    std::vector<float> xs(n + 1);
    std::vector<float> zs(n + 1);
    for (int a = 0; a <= n; ++a) {
        // Maps a*p*scale onto -1..1 around the frame's middle; with w = 500 (scale 1.25), a*p =
        // 200 gives (250 - 250) / 250 = 0.
        xs[a] = static_cast<float>((a * p * scale - w / 2) / (w / 2));
        zs[a] = static_cast<float>((a * p * scale - h / 2) / (h / 2));
    }

    // n*n quads of four corners each; three floats and four bytes per corner.
    const std::size_t corners = static_cast<std::size_t>(n) * n * 4;
    mesh.positions.resize(corners * 3);
    mesh.colours.resize(corners * 4);
    // Each strip of quads fills its own stretch of the arrays: the strips go
    // to the thread pool.
    ThreadPool::Shared().Run(n, [&](int fi) {
        const std::size_t first = static_cast<std::size_t>(fi) * n * 4;
        float* position = mesh.positions.data() + first * 3;
        std::uint8_t* rgba = mesh.colours.data() + first * 4;
        // Advances this strip's own pointers, so the four calls per quad must stay in drawing
        // order; the colour's lowest byte goes first.
        auto corner = [&](int a, int b) {
            const std::uint8_t byte = f.GetValue(a * p, b * p);
            *position++ = xs[a];
            *position++ = height[byte];
            *position++ = zs[b];
            const std::uint32_t c = colour[byte];
            *rgba++ = static_cast<std::uint8_t>(c);
            *rgba++ = static_cast<std::uint8_t>(c >> 8);
            *rgba++ = static_cast<std::uint8_t>(c >> 16);
            *rgba++ = static_cast<std::uint8_t>(c >> 24);
        };
        for (int t = 0; t < n; ++t) {
            corner(fi, t);
            corner(fi + 1, t);
            corner(fi + 1, t + 1);
            corner(fi, t + 1);
        }
    });
    return mesh;
}

namespace {
// Angles from a map file may lie anywhere in the 32-bit range; turning on
// from there wraps around instead of overflowing.
std::int32_t AddWrapping(std::int32_t angle, int delta)
{
    // The sum is taken modulo 2^32, so turning one step past INT32_MAX comes out at INT32_MIN.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(angle) + static_cast<std::uint32_t>(delta));
}
}  // namespace

void ReliefMouseDown(MapView& view, int x, int y)
{
    view.reliefDragging = true;
    view.lastMouseX = x;
    view.lastMouseY = y;
}

bool ReliefMouseMove(MapView& view, int x, int y, bool leftButton, bool rightButton)
{
    // Moves without a button, or outside a drag, report that nothing needs redrawing.
    if (!view.reliefDragging || !(leftButton || rightButton)) return false;
    if (leftButton) {
        view.angleY = AddWrapping(view.angleY, x - view.lastMouseX);
        view.angleX = AddWrapping(view.angleX, y - view.lastMouseY);
    } else {
        const int d = y - view.lastMouseY;
        const bool tooNear = view.distance > kNearestDistance && d > 0;
        const bool tooFar = view.distance < kFarthestDistance && d < 0;
        // A step that starts inside the limits may cross them: from -2.6 with d = 30 the distance
        // becomes -2.3, and only further moves the same way are then refused.
        if (!tooNear && !tooFar) view.distance += d / 100.0;
    }
    // Updated even when a distance step was refused, so the refused motion is not added on the
    // next move.
    view.lastMouseX = x;
    view.lastMouseY = y;
    return true;
}

void ReliefMouseUp(MapView& view) { view.reliefDragging = false; }

}  // namespace orbelin
