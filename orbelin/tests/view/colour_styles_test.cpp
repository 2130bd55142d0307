/*
 * Pins ColourOf, which turns an escape byte, a style and an iteration limit into a pixel colour,
 * and the water palette that one style reads. The expected values sit at band edges, inside bands,
 * at the limit and past it. The palette tests cover reading entries from bytes and from a missing
 * file. They also check the gradient in the shipped palette file.
 */
#include "view/colour_styles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "view/water_palette.h"

namespace orbelin {
namespace {

// A byte n is scaled to v by a step that depends on the limit. With style 0 and limit 128 the step
// is 8, so byte 10 gives 80, byte 32 gives 256 (0xFF) and byte 64 gives 512 (0x00FF00). In the top
// band (v - 768) is added to the third byte, so byte 128 gives v = 1024 and 256 << 16 carries into
// the top byte.
TEST(ColourOf, BandsAndCarriesOfEveryStyle)
{
    // Styles other than the water style do not read the palette, so an empty one is enough here.
    const WaterPalette noPalette{};
    struct Case {
        int style, maxIter, n;
        std::uint32_t colour;
    } cases[] = {
        {0, 128, 32, 0x0000FF},
        {0, 128, 64, 0x00FF00},
        {0, 128, 65, 0x00FEF8},
        {0, 128, 128, 0x100FF00},
        {4, 128, 128, 0xFFFF00},  // v = 1024 is the last band's, not white
        {0, 128, 129, 0xFFFFFF},
        {0, 128, 10, 80},
        {0, 128, 100, ((800u - 768) << 16) + 0xFF00},
        {0, 256, 256 / 4, 0xFF},
        {5, 256, 127, 0xFEFEFE},
        {5, 256, 128, 0x1010100},
        {5, 32, 33, 528 * 0x010101u},
        {3, 256, 128, 0xFFFFFF01},  // v = 512: 0 << 8 minus 0xFF, borrowed
        {3, 256, 10, 40 << 8},
        {3, 256, 70, 0xFF00 - 24},
        {3, 256, 200, ((800u - 768) << 16) + 0xFF},
        {2, 256, 10, 40 << 16},
        {2, 256, 70, 0xFF0000 - 24},
        {2, 256, 130, 0xFF0000 - 8},
        {2, 256, 250, ((1000u - 768) << 16) + 0xFF0000},
        {4, 256, 10, (40 << 8) + 40},
        {4, 256, 70, 0xFFFF - (24 << 8)},
        {4, 256, 130, (8 << 16) + 0xFF},
        {4, 256, 200, 0xFF0000 - 32 + (32 << 8)},
        {4, 64, 65, 0xFFFFFF},
        {9, 256, 77, 77},
        {-1, 256, 5, 5},
        {0, 16, 70, 0xFFFFFF},  // a limit above the menu's: k = 64
        {0, 2048, 200, 0},      // k = 0
        {0, 0, 200, 0},         // never divides by zero
    };
    // Styles 9 and -1 fall outside the known styles and give the byte itself back, as 77 and 5
    // show.
    for (const Case& c : cases)
        EXPECT_EQ(ColourOf(static_cast<std::uint8_t>(c.n), c.style, c.maxIter, noPalette), c.colour)
            << "style " << c.style << " limit " << c.maxIter << " byte " << c.n;
    // Byte 0 is black for every style, whatever the limit scales it by.
    for (int style = 0; style < kStyleCount; ++style) EXPECT_EQ(ColourOf(0, style, 128, noPalette), 0u) << style;
}

// The water style (style 1) picks the entry at n times a factor that grows as the limit falls: 1,
// 2, 3 and 5 for limits 256, 128, 64 and 32. An index past the last entry is held at entry 255.
// Every non-black result is that entry plus 0xFF0000.
TEST(ColourOf, WaterUsesThePaletteAndStaysInsideIt)
{
    WaterPalette palette;
    // Each entry holds its own index in its second byte, so an expected value shows which entry
    // was picked.
    for (std::size_t e = 0; e < palette.size(); ++e) palette[e] = static_cast<std::uint32_t>(e) << 8 | 0x10;
    palette[0] = 0x123456;
    palette[255] = 0x00FFFFFF;
    // The value is added, not ORed, so an entry whose third byte is already 0xFF carries into the
    // top byte, as entry 255 does.
    const std::uint32_t plus = 0xFF0000;
    struct Case {
        int maxIter, n;
        std::uint32_t colour;
    } cases[] = {
        {256, 0, 0},                         // black whatever entry 0 holds
        {256, 7, (7u << 8 | 0x10) + plus},   // n * 1
        {128, 7, (14u << 8 | 0x10) + plus},  // n * 2
        {64, 7, (21u << 8 | 0x10) + plus},   // n * 3
        {32, 7, (35u << 8 | 0x10) + plus},   // n * 5
        {256, 255, 0x00FFFFFFu + plus},      // the blue channel carries into the top byte
        {128, 128, 0x00FFFFFFu + plus},      // index 256: the lightest entry
        {128, 129, 0x00FFFFFFu + plus},      // index 258
        {64, 200, 0x00FFFFFFu + plus},       // after unity: index 600
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourOf(static_cast<std::uint8_t>(c.n), 1, c.maxIter, palette), c.colour)
            << "limit " << c.maxIter << " byte " << c.n;
}

TEST(WaterPalette, ReadsLittleEndianEntriesAndLeavesMissingOnesBlack)
{
    // Six bytes fill entry 0 from the first four, least significant byte first. Entry 1 gets only
    // two bytes and stays 0, like every entry after it.
    const WaterPalette p = WaterPaletteFromBytes({0x01, 0x02, 0x03, 0x04, 0xAA, 0xBB});
    EXPECT_EQ(p[0], 0x04030201u);
    EXPECT_EQ(p[1], 0u);  // two bytes of it only
    // A file that cannot be read gives a load whose flag is false rather than an error.
    EXPECT_FALSE(LoadWaterPalette("/nonexistent/palette.pal").loaded);
}

TEST(WaterPalette, TheShippedPaletteIsAWaterGradient)
{
    // The shipped palette lies two folders above the test data folder. The path is normalised so
    // the two ".." steps are resolved before loading.
    const WaterPaletteLoad shipped =
        LoadWaterPalette((std::filesystem::path(TEST_DATA_DIR) / "../../data/palette.pal").lexically_normal().string());
    ASSERT_TRUE(shipped.loaded);
    auto channel = [](std::uint32_t c, int shift) { return static_cast<int>(c >> shift & 0xFF); };
    // Starts at entry 1 because each entry is compared with the one before it.
    for (std::size_t e = 1; e < 256; ++e) {
        const std::uint32_t c = shipped.palette[e];
        EXPECT_EQ(c >> 24, 0u);
        EXPECT_GE(channel(c, 16), channel(c, 0)) << e;  // bluer than red throughout
        EXPECT_GE(channel(c, 16), 1) << e;              // blue 0 would turn to full blue once 0xFF0000 is added
        const std::uint32_t previous = shipped.palette[e - 1];
        EXPECT_GE(channel(c, 0) + channel(c, 8) + channel(c, 16),
                  channel(previous, 0) + channel(previous, 8) + channel(previous, 16))
            << "lighter towards the end at " << e;
    }
}

}  // namespace
}  // namespace orbelin
