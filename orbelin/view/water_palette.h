#pragma once
// The water palette of colour style 1: 256 little-endian packed colours, the
// first 1024 bytes of "palette.pal".
#include <cstdint>
#include <string>
#include <vector>

#include "view/colour_styles.h"

namespace orbelin {

struct WaterPaletteLoad {
    WaterPalette palette{};  // all zero when the file cannot be read
    bool loaded = false;     // false: show kPaletteMissing
};

// Entries a short file does not cover stay black.
WaterPalette WaterPaletteFromBytes(const std::vector<std::uint8_t>& bytes);
WaterPaletteLoad LoadWaterPalette(const std::string& path);

}  // namespace orbelin
