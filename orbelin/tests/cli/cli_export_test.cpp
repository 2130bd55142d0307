// orbelin-cli render and mesh: the large picture and the relief solid from a map file.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "view/map_file.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

class CliExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("orbelin_cli_export_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    int Cli(const std::string& arguments) const
    {
        const std::string command =
            "cd '" + dir_.string() + "' && LC_ALL=C '" ORBELIN_CLI "' " + arguments + " >/dev/null 2>stderr";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir_;
};

std::vector<std::uint32_t> ReadPng(const fs::path& path, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint32_t> pixels;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return pixels;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return pixels;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    for (std::size_t k = 0; k < rgb.size(); k += 3)
        pixels.push_back(rgb[k] | rgb[k + 1] << 8 | static_cast<std::uint32_t>(rgb[k + 2]) << 16);
    return pixels;
}

TEST_F(CliExportTest, RenderAt401PixelsShowsTheMapFilesColours)
{
    ASSERT_EQ(Cli("compute lambda m.grf --julia 0.9 0.2 --iterations 64 --bailout 64 --style 4"), 0);
    ASSERT_EQ(Cli("render m.grf m.png --size 401x401"), 0);
    MapView view;
    ASSERT_FALSE(OpenMapFile(view, (dir_ / "m.grf").string(), nullptr));
    int w = 0, h = 0;
    const auto pixels = ReadPng(dir_ / "m.png", w, h);
    ASSERT_EQ(w, 401);
    ASSERT_EQ(h, 401);
    int differing = 0;
    for (int b = 0; b <= 400; ++b)
        for (int a = 0; a <= 400; ++a)
            if (pixels[b * 401 + a] != ColourOf(view, view.current->map[a][b])) ++differing;
    EXPECT_EQ(differing, 0);

    ASSERT_EQ(Cli("render m.grf wide.png --size 640X200"), 0);
    ReadPng(dir_ / "wide.png", w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 200);
}

TEST_F(CliExportTest, MeshWritesAClosedStlAndAColouredPly)
{
    ASSERT_EQ(Cli("compute 0 m.grf --iterations 32"), 0);
    ASSERT_EQ(Cli("mesh m.grf r.stl --precision 6 --z-ratio 2.5"), 0);
    const std::size_t n = 66;
    const std::size_t triangles = 2 * n * n + 12 * n;
    EXPECT_EQ(fs::file_size(dir_ / "r.stl"), 84 + 50 * triangles);
    ASSERT_EQ(Cli("mesh m.grf r.ply"), 0);  // the precision the file was saved with: 3
    std::ifstream in(dir_ / "r.ply", std::ios::binary);
    std::string header, line;
    while (std::getline(in, line) && line != "end_header") header += line + "\n";
    EXPECT_NE(header.find("element vertex " + std::to_string(134 * 134 + 4 * 133 + 1) + "\n"), std::string::npos);
    EXPECT_NE(header.find("element face " + std::to_string(2 * 133 * 133 + 12 * 133) + "\n"), std::string::npos);
}

TEST_F(CliExportTest, RefusalsLeaveNoFile)
{
    ASSERT_EQ(Cli("compute 0 m.grf --iterations 32"), 0);
    const char* bad[] = {
        "render m.grf p.png --size 199x400", "render m.grf p.png --size 400x16385", "render m.grf p.png --size 400",
        "render missing.grf p.png",          "render m.grf no/such/p.png",          "mesh m.grf p.obj",
        "mesh m.grf p.stl --precision 7",    "mesh m.grf p.stl --z-ratio 0.5",      "mesh missing.grf p.stl"};
    for (const char* arguments : bad) {
        EXPECT_EQ(Cli(arguments), 1) << arguments;
        EXPECT_FALSE(fs::exists(dir_ / "p.png")) << arguments;
        EXPECT_FALSE(fs::exists(dir_ / "p.stl")) << arguments;
    }
}

}  // namespace
}  // namespace orbelin
