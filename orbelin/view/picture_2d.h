#pragma once
// The 2D picture: 200 x 200 packed pixels (0x00BBGGRR) showing every second
// map point, and the chosen-point cross drawn and erased on it.
#include <cstdint>
#include <vector>

#include "view/map_view.h"

namespace orbelin {

inline constexpr int kPictureSize = 200;
inline constexpr std::uint32_t kCrossColour = 0xFFFFFF;  // the picture's pen
inline constexpr int kCrossArm = 8;

struct Picture2D {
    int width = kPictureSize;
    int height = kPictureSize;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kPictureSize * kPictureSize, 0);  // row by row

    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Pixels outside the picture are clipped.
    void Set(int x, int y, std::uint32_t colour)
    {
        if (Contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = colour;
    }
};

// Pixels (a, b), 0 <= a, b <= 198, from map points (2a, 2b); the last row and
// column keep what they had.  Then the cross when a point is chosen.
void DrawPicture(const MapView& view, Picture2D& picture);
// The cross at the chosen point: arms of 8 pixels, the far ends left out.
void DrawCross(const MapView& view, Picture2D& picture);
// Repaints the cross's pixels from the map (only those inside the picture).
void EraseCross(const MapView& view, Picture2D& picture);

// A click in the picture: moves the cross there and chooses the point.
// Ignored without a fractal or outside the picture; returns whether it counted.
bool ClickPicture(MapView& view, Picture2D& picture, int x, int y);

}  // namespace orbelin
