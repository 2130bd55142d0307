#pragma once
// ColourOf: a map byte as a packed colour 0x00BBGGRR (red in the lowest byte)
// in each of the six styles, and the styles' captions.  The 2D picture and
// the relief both colour through it, so they always agree.
#include <array>
#include <cstdint>

namespace orbelin {

inline constexpr int kStyleCount = 6;
using WaterPalette = std::array<std::uint32_t, 256>;

// n the map byte, maxIter the current fractal's limit.  The arithmetic is on
// the packed value modulo 2^32: carries between channels are part of it.
std::uint32_t ColourOf(std::uint8_t n, int style, int maxIter, const WaterPalette& palette);

const char* StyleMenuCaption(int style);    // "Ohnivé prostředí" ...
const char* StyleDialogCaption(int style);  // the same but for style 2's spelling

}  // namespace orbelin
