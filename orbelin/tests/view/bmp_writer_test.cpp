/*
 * Checks that EncodeBmp writes a 54-byte header and then 24-bit pixel rows. The rows are stored
 * bottom row first and each is padded to a multiple of four bytes. Each pixel value holds red in
 * its low byte, and that byte is written last in the pixel's three bytes.
 */
#include "view/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orbelin {
namespace {

// Copies four bytes as they lie in host order, which matches the file's little-endian fields only
// on a little-endian machine.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    std::uint32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}

TEST(BmpWriter, HeaderAndBottomUpPaddedRowsOfBlueGreenRed)
{
    // 3 x 2: rows of 9 bytes padded to 12.
    const std::vector<std::uint32_t> pixels = {0x000000FF, 0x0000FF00, 0x00FF0000,   // top: red, green, blue
                                               0x00123456, 0x00ABCDEF, 0x00FFFFFF};  // bottom
    const auto bmp = EncodeBmp(3, 2, pixels);
    // Two rows of 12 bytes follow the 54-byte header: 54 + 24 = 78, the same total the size field
    // at offset 2 must hold.
    ASSERT_EQ(bmp.size(), 54u + 24);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), 78u);
    EXPECT_EQ(Le32(bmp, 10), 54u);
    EXPECT_EQ(Le32(bmp, 14), 40u);
    EXPECT_EQ(Le32(bmp, 18), 3u);
    EXPECT_EQ(Le32(bmp, 22), 2u);
    EXPECT_EQ(bmp[28], 24);
    const std::vector<std::uint8_t> bottom = {0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
    const std::vector<std::uint8_t> top = {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0};
    // The bottom pixel row comes first. 0x00123456 becomes 0x12, 0x34, 0x56, so the low byte, red,
    // lands third.
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 54, bmp.begin() + 66), bottom);
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 66, bmp.end()), top);
}

}  // namespace
}  // namespace orbelin
