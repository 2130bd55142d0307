#include "view/relief_solid.h"

#include <array>

namespace orbelin {

double SolidHeightOf(std::uint8_t n, double zRatio)
{
    // The relief's height n * scale / (255 * Z ratio) in units where its
    // width is 2, taken to the solid's 200.
    const double scale = kSolidFrameWidth / kMapLast;
    return n * scale / (255 * zRatio) * (kMapLast * kSolidUnitsPerMapPoint / 2);
}

ReliefSolid BuildReliefSolid(const MapView& view, int precision, double zRatio)
{
    ReliefSolid solid;
    const fractal& f = *view.current;
    const int p = precision >= 1 && precision <= 6 ? precision : 3;
    const int n = kMapLast / p;
    solid.quadsPerSide = n;
    const double half = kMapLast * kSolidUnitsPerMapPoint / 2;

    std::array<std::uint32_t, 256> colour{};
    std::array<float, 256> height{};
    for (int b = 0; b < 256; ++b) {
        colour[b] = ColourOf(view, static_cast<std::uint8_t>(b));
        height[b] = static_cast<float>(SolidHeightOf(static_cast<std::uint8_t>(b), zRatio));
    }
    auto xOf = [&](int a) { return static_cast<float>(a * p * kSolidUnitsPerMapPoint - half); };
    auto yOf = [&](int b) { return static_cast<float>(half - b * p * kSolidUnitsPerMapPoint); };
    auto addVertex = [&](float x, float y, float z, std::uint32_t c) {
        solid.positions.insert(solid.positions.end(), {x, y, z});
        solid.colours.insert(solid.colours.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                                                   static_cast<std::uint8_t>(c >> 16)});
        return static_cast<std::uint32_t>(solid.VertexCount() - 1);
    };
    auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        solid.triangles.insert(solid.triangles.end(), {a, b, c});
    };

    // Top: vertex (a, b) at index a * (n + 1) + b.
    const int side = n + 1;
    for (int a = 0; a <= n; ++a)
        for (int b = 0; b <= n; ++b) {
            const std::uint8_t byte = f.GetValue(a * p, b * p);
            addVertex(xOf(a), yOf(b), height[byte], colour[byte]);
        }
    auto top = [&](int a, int b) { return static_cast<std::uint32_t>(a * side + b); };
    // x grows with a, y falls with b: (a,b) -> (a+1,b) -> (a,b+1) turns clockwise
    // seen from above, so the triangles take the other way round.
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            addTriangle(top(a, b), top(a, b + 1), top(a + 1, b));
            addTriangle(top(a + 1, b), top(a, b + 1), top(a + 1, b + 1));
        }

    // The rim of the top, counter-clockwise seen from above, and a base
    // vertex under each rim vertex.
    std::vector<std::uint32_t> rim;
    rim.reserve(4 * static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a) rim.push_back(top(a, n));  // along the bottom edge (lowest y)
    for (int b = n; b > 0; --b) rim.push_back(top(n, b));  // up the right edge
    for (int a = n; a > 0; --a) rim.push_back(top(a, 0));  // along the top edge
    for (int b = 0; b < n; ++b) rim.push_back(top(0, b));  // down the left edge
    const float baseZ = static_cast<float>(-kSolidBaseDepth);
    std::vector<std::uint32_t> base;
    for (std::uint32_t v : rim) {
        const std::uint32_t c = colour[0];
        base.push_back(addVertex(solid.positions[3 * v], solid.positions[3 * v + 1], baseZ, c));
    }
    const std::size_t count = rim.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t next = (k + 1) % count;
        // Walls face outwards.
        addTriangle(rim[k], base[k], base[next]);
        addTriangle(rim[k], base[next], rim[next]);
    }
    // Base: a fan around its centre, facing down.
    const std::uint32_t centre = addVertex(static_cast<float>((xOf(0) + xOf(n)) / 2),
                                           static_cast<float>((yOf(0) + yOf(n)) / 2), baseZ, colour[0]);
    for (std::size_t k = 0; k < count; ++k) addTriangle(centre, base[(k + 1) % count], base[k]);
    return solid;
}

}  // namespace orbelin
