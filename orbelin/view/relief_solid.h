#pragma once
// The relief as a closed solid for 3D printing and modelling programs: the
// height field of the sampled map on top, four walls down to a flat base and
// the base itself, every edge shared by exactly two triangles, all facing out.
// Units: the relief is 200 wide (millimetres, as printers read them), x along
// the map's columns, y against its rows (so seen from above it lies as the 2D
// picture does), z up; heights as the relief of the default 500-pixel frame
// shows them, and the base 2 below the lowest possible height.
#include <cstdint>
#include <vector>

#include "view/map_view.h"

namespace orbelin {

inline constexpr double kSolidUnitsPerMapPoint = 0.5;
inline constexpr double kSolidBaseDepth = 2.0;
inline constexpr double kSolidFrameWidth = 500.0;  // the relief frame the heights are taken from

struct ReliefSolid {
    int quadsPerSide = 0;                  // 400 div precision step
    std::vector<float> positions;          // x, y, z per vertex
    std::vector<std::uint8_t> colours;     // red, green, blue per vertex
    std::vector<std::uint32_t> triangles;  // three vertex indices each, counter-clockwise from outside
    std::size_t VertexCount() const { return positions.size() / 3; }
    std::size_t TriangleCount() const { return triangles.size() / 3; }
};

// precision 1..6 and zRatio > 0 as in the relief view.
ReliefSolid BuildReliefSolid(const MapView& view, int precision, double zRatio);

// The height of map byte n above the base's top.
double SolidHeightOf(std::uint8_t n, double zRatio);

}  // namespace orbelin
