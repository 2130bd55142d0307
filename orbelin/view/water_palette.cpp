/*
 * Turns a file's bytes into the water palette, four bytes per colour with the first byte lowest;
 * an unreadable file gives all-zero colours and loaded false.
 */
#include "view/water_palette.h"

#include "view/file_bytes.h"

namespace orbelin {

WaterPalette WaterPaletteFromBytes(const std::vector<std::uint8_t>& bytes)
{
    WaterPalette palette{};
    // 10 bytes fill entries 0 and 1, and the 2 leftover bytes are ignored.
    for (std::size_t e = 0; e < palette.size() && 4 * e + 3 < bytes.size(); ++e) {
        const std::uint8_t* b = bytes.data() + 4 * e;
        palette[e] = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    return palette;
}

WaterPaletteLoad LoadWaterPalette(const std::string& path)
{
    const auto bytes = ReadFileBytes(path, sizeof(WaterPalette));
    if (!bytes) return {};
    return {WaterPaletteFromBytes(*bytes), true};
}

}  // namespace orbelin
