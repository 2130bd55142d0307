/*
 * Tests ComputeLargePicture and LargePicture, which compute a fractal view again at any picture
 * size and hand it on row by row. At 401 × 401 the picture must equal the computed map pixel for
 * pixel. The bytes must not depend on the thread count, and a longer side widens the region while
 * the map step stays the same on both axes. The tests also cover the size range, stopping, a sink
 * that refuses, and PngWriter writing the pixels and leaving nothing behind when a picture is not
 * finished.
 */
#include "view/large_picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "view/escape_strip.h"
#include "view/png_writer.h"

namespace orbelin {
namespace {

struct Case {
    const char* name;
    int kind;
    bool julia;  // switched to the Julia form at map point (150, 230)
    bool zoom;   // zoomed by 4 around map point (260, 120)
};

// Fixes the limits at 64 and the style at 0, then applies the optional Julia switch and zoom. The
// full computation that follows fills the 401 × 401 map the pictures are compared with.
MapView ComputedView(const Case& c)
{
    MapView view;
    NewFractal(view, c.kind, nullptr);
    view.iterationSetting = 64;
    view.bailoutSetting = 64;
    view.style = 0;
    // Each palette entry is distinct, so a wrong entry index shows up as a different colour.
    for (int k = 0; k < 256; ++k) view.waterPalette[k] = 0x010203u * k;
    if (c.julia) view.current->ToggleJulia(150, 230);
    if (c.zoom) view.current->Zoom(260, 120, 4.0);
    RunFullComputation(view);
    return view;
}

// A 401 × 401 picture uses the map's own grid. Pixel (a, b) sits at b * 401 + a and must equal
// ColourOf of map[a][b], with map[a][b] meaning column a and row b.
TEST(LargePicture, At401PixelsEveryPixelIsTheMapsColour)
{
    const Case cases[] = {
        {"classic", 0, false, false},     {"classic4 julia", 1, true, false}, {"barnsley", 2, false, true},
        {"lambda", 3, false, false},      {"manowar julia", 4, true, true},   {"sinus", 5, false, false},
        {"cosin zoomed", 6, false, true}, {"spider julia", 7, true, false},   {"spider", 7, false, true},
        {"unity", 8, false, false},
    };
    int style = 0;
    for (const Case& c : cases) {
        MapView view = ComputedView(c);
        // Ten cases cycle through the styles, so each style, the water palette included, is
        // checked at least once.
        view.style = style++ % kStyleCount;  // every style, the water palette included
        const std::vector<std::uint32_t> pixels =
            ComputeLargePicture(view, {401, 401}, view.iterationSetting, view.bailoutSetting, 2);
        ASSERT_EQ(pixels.size(), 401u * 401u) << c.name;
        int differing = 0;
        for (int b = 0; b <= 400; ++b)
            for (int a = 0; a <= 400; ++a)
                if (pixels[b * 401 + a] != ColourOf(view, view.current->map[a][b])) ++differing;
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST(LargePicture, ThreadsAndStripsGiveTheSameBytes)
{
    MapView view = ComputedView({"manowar", 4, false, true});
    // The odd sizes 333 and 207 do not divide evenly among the threads, so uneven strips are
    // compared as well.
    const auto one = ComputeLargePicture(view, {333, 207}, 64, 64, 1);
    const auto three = ComputeLargePicture(view, {333, 207}, 64, 64, 3);
    EXPECT_EQ(one, three);
}

TEST(LargePicture, ALongSideWidensTheRegionWithoutStretching)
{
    MapView view = ComputedView({"classic", 0, false, false});
    const fractal& map = *view.current;
    struct Shape {
        PictureSize size;
    } shapes[] = {{{801, 401}}, {{401, 1201}}, {{200, 400}}, {{1000, 300}}};
    for (const Shape& s : shapes) {
        // The scale is 400 / (short side - 1). For 801 × 401 it is 1, so the step equals the
        // map's. For 200 × 400 it is 400 / 199, so the step is about twice the map's.
        const auto grid = MakePictureGrid(view, s.size, 64, 64);
        ASSERT_TRUE(grid) << s.size.width;
        const int shortSide = std::min(s.size.width, s.size.height);
        const double scale = 400.0 / (shortSide - 1);
        // The same map step on both axes: nothing stretched against the map.
        EXPECT_DOUBLE_EQ(grid->dx, map.dx * scale);
        EXPECT_DOUBLE_EQ(grid->dy, map.dy * scale);
        // The middle pixel shows the middle of the map's region.
        EXPECT_NEAR(grid->xMin + (s.size.width - 1) / 2.0 * grid->dx, map.xMin + 200 * map.dx, 1e-12);
        EXPECT_NEAR(grid->yMin + (s.size.height - 1) / 2.0 * grid->dy, map.yMin + 200 * map.dy, 1e-12);
        // The short side spans exactly the map's region.
        if (s.size.width <= s.size.height) {
            EXPECT_NEAR(grid->xMin, map.xMin, 1e-12);
            EXPECT_NEAR(grid->xMax, map.xMax, 1e-12);
            EXPECT_LE(grid->yMin, map.yMin);
        } else {
            EXPECT_NEAR(grid->yMin, map.yMin, 1e-12);
            EXPECT_NEAR(grid->yMax, map.yMax, 1e-12);
            EXPECT_LE(grid->xMin, map.xMin);
        }
    }
    // 801 x 401: the middle 401 columns are the map's columns exactly.
    const auto wide = ComputeLargePicture(view, {801, 401}, 64, 64, 2);
    int differing = 0;
    for (int b = 0; b <= 400; ++b)
        for (int a = 0; a <= 400; ++a)
            if (wide[b * 801 + a + 200] != ColourOf(view, map.map[a][b])) ++differing;
    // The limit is 401 * 401 / 1000, which is 160 in integer division.
    EXPECT_LE(differing, 401 * 401 / 1000);  // the offset may round a point across an escape edge
}

TEST(LargePicture, SizesOutsideTheRangeAndNoFractalAreRefused)
{
    // Each side must lie between 200 and 16384 inclusive. Going one step past either end is
    // refused.
    EXPECT_TRUE(IsLargePictureSize({200, 16384}));
    EXPECT_FALSE(IsLargePictureSize({199, 400}));
    EXPECT_FALSE(IsLargePictureSize({400, 16385}));
    MapView empty;
    // A view without a fractal gives a picture object that reports itself as not valid.
    EXPECT_FALSE(LargePicture(empty, {401, 401}, 64, 64).Valid());
}

TEST(LargePicture, StopEndsTheWorkAndTheSinkCanRefuse)
{
    MapView view = ComputedView({"classic", 0, false, false});
    LargePicture picture(view, {300, 300}, 64, 64, 2);
    int rows = 0;
    // Stop is called from inside the sink at the 70th row, and Run then returns false. With two
    // threads a few more rows may still arrive, so the test only checks that fewer than all 300
    // were delivered.
    EXPECT_FALSE(picture.Run([&](const std::uint32_t*) {
        if (++rows == 70) picture.Stop();
        return true;
    }));
    EXPECT_LT(rows, 300);
    LargePicture refused(view, {300, 300}, 64, 64, 2);
    // A sink that refuses the first row ends the run with false, and no row counts as done.
    EXPECT_FALSE(refused.Run([](const std::uint32_t*) { return false; }));
    EXPECT_EQ(refused.Done(), 0);
}

// Reads the file through libpng's simplified API as RGBA. Each pixel is packed with red in the low
// byte, green next and blue third, and alpha is dropped, matching the writer's pixel values. On
// any failure it returns an empty vector and leaves width and height as they were.
std::vector<std::uint32_t> ReadPng(const std::string& path, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint32_t> pixels;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return pixels;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return pixels;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    for (std::size_t k = 0; k < rgba.size(); k += 4)
        pixels.push_back(rgba[k] | rgba[k + 1] << 8 | static_cast<std::uint32_t>(rgba[k + 2]) << 16);
    return pixels;
}

TEST(PngWriter, WritesThePixelsAndLeavesNothingWhenUnfinished)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orbelin_png_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "p.png").string();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) pixels.push_back(0x00A05000u + 0x10203u * (x + 7 * y));
    ASSERT_TRUE(WritePng(path, 5, 3, pixels));
    int w = 0, h = 0;
    EXPECT_EQ(ReadPng(path, w, h), pixels);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    {
        // Abandoned half-way: the earlier file stays as it was, no part file is left.
        PngWriter writer;
        ASSERT_TRUE(writer.Open(path, 5, 3));
        ASSERT_TRUE(writer.WriteRow(pixels.data()));
        EXPECT_FALSE(writer.Finish());
        EXPECT_EQ(writer.Reason(), "obrázek nebyl dokončen");
    }
    EXPECT_EQ(ReadPng(path, w, h), pixels);
    EXPECT_FALSE(fs::exists(path + ".part"));
    // The folder "no" does not exist, so the write fails instead of creating it.
    EXPECT_FALSE(WritePng((dir / "no" / "such.png").string(), 5, 3, pixels));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace orbelin
