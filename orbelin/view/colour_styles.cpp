#include "view/colour_styles.h"

namespace orbelin {

namespace {

// The four-band styles: the band rows of v in 0..255, 256..511, 512..767,
// 768..1024, white above.
using Band = std::uint32_t (*)(std::uint32_t d);  // d: v less the band's start
struct FourBands {
    Band bands[4];
};

constexpr FourBands kFire = {{
    [](std::uint32_t d) { return d; },
    [](std::uint32_t d) { return (d << 8) + 0xFFu; },
    [](std::uint32_t d) { return 0xFF00u - d; },
    [](std::uint32_t d) { return (d << 16) + 0xFF00u; },
}};
constexpr FourBands kIce = {{
    [](std::uint32_t d) { return d << 16; },
    [](std::uint32_t d) { return 0xFF0000u - d; },
    [](std::uint32_t d) { return 0xFF0000u - d; },
    [](std::uint32_t d) { return (d << 16) + 0xFF0000u; },
}};
constexpr FourBands kForest = {{
    [](std::uint32_t d) { return d << 8; },
    [](std::uint32_t d) { return 0xFF00u - d; },
    [](std::uint32_t d) { return (d << 8) - 0xFFu; },
    [](std::uint32_t d) { return (d << 16) + 0xFFu; },
}};
constexpr FourBands kSun = {{
    [](std::uint32_t d) { return (d << 8) + d; },
    [](std::uint32_t d) { return 0xFFFFu - (d << 8); },
    [](std::uint32_t d) { return (d << 16) + 0xFFu; },
    [](std::uint32_t d) { return 0xFF0000u - d + (d << 8); },
}};

std::uint32_t BandColour(const FourBands& style, std::uint32_t v)
{
    if (v > 1024) return 0xFFFFFF;
    const std::uint32_t band = v >= 768 ? 3 : v / 256;
    return style.bands[band](v - band * 256);
}

constexpr const char* kMenuCaptions[kStyleCount] = {"Ohnivé prostředí", "Vodní prostředí",    "Ledové prodtředí",
                                                    "Lesní prostředí",  "Sluneční prostředí", "Černobíle"};

}  // namespace

std::uint32_t ColourOf(std::uint8_t n, int style, int maxIter, const WaterPalette& palette)
{
    // The program's limits are 32..256 (64 after unity); a limit below 1
    // never comes from it and colours like an empty picture rather than
    // dividing by zero.
    const std::uint32_t k = maxIter >= 1 ? 1024u / static_cast<std::uint32_t>(maxIter) : 0u;
    const std::uint32_t v = n * k;
    switch (style) {
    case 0: return BandColour(kFire, v);
    case 1: {
        if (n == 0) return 0;
        const std::uint32_t step = maxIter >= 1 ? 128u / static_cast<std::uint32_t>(maxIter) + 1 : 1u;
        // The index passes 255 for the last bytes of a 128 limit and after
        // unity: the gradient's lightest end goes on for them.
        const std::uint32_t index = n * step;
        return palette[index < palette.size() ? index : palette.size() - 1] + 0xFF0000u;
    }
    case 2: return BandColour(kIce, v);
    case 3: return BandColour(kForest, v);
    case 4: return BandColour(kSun, v);
    case 5: return (v / 2) * 0x010101u;
    default: return n;
    }
}

const char* StyleMenuCaption(int style) { return style >= 0 && style < kStyleCount ? kMenuCaptions[style] : ""; }

const char* StyleDialogCaption(int style) { return style == 2 ? "Ledové prostředí" : StyleMenuCaption(style); }

}  // namespace orbelin
