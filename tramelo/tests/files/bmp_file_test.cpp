/*
 * Checks BmpBytes and WriteBmpFile on a 3 by 2 canvas, first byte for byte against a hand-built
 * 24-bit file, then by letting ImageMagick's convert read the written file back as a text listing
 * of its pixels.
 */
#include "files/bmp_file.h"
#include "tests/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace tramelo {
namespace {

// 3 x 2: rows of 9 bytes padded to 12, the bottom row first.
RasterCanvas Small()
{
    RasterCanvas picture(3, 2);
    picture.SetPixel(0, 0, 0x0000FF);  // red, top left
    picture.SetPixel(2, 0, 0x123456);
    picture.SetPixel(1, 1, 0xFF0000);  // blue, bottom middle
    return picture;
}

TEST(BmpFileTest, HeaderRowsAndPadding)
{
    const std::string bytes = BmpBytes(Small());
    // The length argument 78 is needed because the literal holds zero bytes; without it the string
    // would stop at the first of them.
    const std::string expected = std::string(
        "BM"
        "\x4E\0\0\0"
        "\0\0\0\0"
        "\x36\0\0\0"  // file header
        "\x28\0\0\0"
        "\x03\0\0\0"
        "\x02\0\0\0"
        "\x01\0"
        "\x18\0"
        "\0\0\0\0"  // size, 3 x 2, 1 plane, 24 bits
        "\x18\0\0\0"
        "\0\0\0\0"
        "\0\0\0\0"
        "\0\0\0\0"
        "\0\0\0\0"  // image size, no palette
        "\xFF\xFF\xFF"
        "\xFF\0\0"
        "\xFF\xFF\xFF"
        "\0\0\0"  // bottom row: white, blue, white
        "\0\0\xFF"
        "\xFF\xFF\xFF"
        "\x12\x34\x56"
        "\0\0\0",  // top row: red, white, 0x123456
        78);
    EXPECT_EQ(bytes, expected);
}

TEST(BmpFileTest, WrittenFileReadsBackInAnImageLibrary)
{
    const test::TTempFolder folder("tramelo_bmp_test");
    const fs::path& dir = folder.Path();
    const fs::path file = dir / "small.bmp";
    ASSERT_TRUE(WriteBmpFile(file.string(), Small()).ok);

    const TWriteResult failed = WriteBmpFile((dir / "missing" / "x.bmp").string(), Small());
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());

    // The test fails, rather than skips, when convert is not installed.
    ASSERT_EQ(std::system("command -v convert >/dev/null 2>&1"), 0)
        << "ImageMagick is not installed (./run test installs it)";
    const fs::path text = dir / "small.txt";
    // Both paths are wrapped in single quotes for the shell; -depth 8 lists each channel in the
    // range 0 to 255.
    ASSERT_EQ(std::system(("convert '" + file.string() + "' -depth 8 txt:'" + text.string() + "'").c_str()), 0);
    std::ifstream in(text);
    std::stringstream content;
    content << in.rdbuf();
    const std::string listing = content.str();
    // Pixels are listed as x,y from the top left; 0x0000FF coming out as (255,0,0) shows the
    // lowest byte of a colour is red, so 0x123456 reads as (86,52,18).
    for (const char* pixel : {"0,0: (255,0,0)", "1,0: (255,255,255)", "2,0: (86,52,18)", "1,1: (0,0,255)"})
        EXPECT_NE(listing.find(pixel), std::string::npos) << pixel << " in\n" << listing;
}

}  // namespace
}  // namespace tramelo
