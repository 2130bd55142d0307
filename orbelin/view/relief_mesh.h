#pragma once
// The relief as arrays ready for OpenGL: one quad per sampled map cell, its
// corners in drawing order, a position and an RGBA colour per corner; and the
// mouse drag that turns the relief and moves it nearer or farther.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "view/map_view.h"

namespace orbelin {

inline constexpr double kNearestDistance = -2.5;
inline constexpr double kFarthestDistance = -8.0;

struct ReliefMesh {
    int quadsPerSide = 0;               // 400 div precision step
    std::vector<float> positions;       // x, y, z of each corner
    std::vector<std::uint8_t> colours;  // red, green, blue, alpha of each corner
    std::size_t CornerCount() const { return positions.size() / 3; }
};

// Quads for f = 0..N-1 (outer), t = 0..N-1 (inner) with the grid corners
// (f, t), (f+1, t), (f+1, t+1), (f, t+1); corner (a, b) shows map point
// (a*p, b*p) of the frame of width x height pixels.
ReliefMesh BuildReliefMesh(const MapView& view, int frameWidth, int frameHeight);

// Mouse on the relief.  Move returns whether the relief must be rendered again.
void ReliefMouseDown(MapView& view, int x, int y);
bool ReliefMouseMove(MapView& view, int x, int y, bool leftButton, bool rightButton);
void ReliefMouseUp(MapView& view);

}  // namespace orbelin
