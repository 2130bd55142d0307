#include "files/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/files/png_reader.h"
#include "tests/files/read_file.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {

class PngFile : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tramelo_png_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TDensityImage Gradient(int channels, bool sixteen)
{
    TDensityImage image;
    image.Width = 5;
    image.Height = 3;
    image.Channels = channels;
    image.SixteenBit = sixteen;
    image.Bytes.resize(image.RowBytes() * 3);
    for (std::size_t i = 0; i < image.Bytes.size(); ++i) image.Bytes[i] = static_cast<unsigned char>(i * 7);
    return image;
}

TEST_F(PngFile, StoresThePixelsAsGivenWithTheirTexts)
{
    struct Case {
        int channels;
        bool sixteen;
        int colourType, bitDepth;
    };
    for (const Case c : {Case{3, false, PNG_COLOR_TYPE_RGB, 8}, Case{4, false, PNG_COLOR_TYPE_RGB_ALPHA, 8},
                         Case{3, true, PNG_COLOR_TYPE_RGB, 16}, Case{4, true, PNG_COLOR_TYPE_RGB_ALPHA, 16}}) {
        const TDensityImage image = Gradient(c.channels, c.sixteen);
        const fs::path path = dir / "picture.png";
        const TPngText text = {{"Title", "Kapradí č. 1"}, {"Description", "points=100"}};
        ASSERT_TRUE(WritePngFile(path.string(), image, text).ok);
        const TReadPng read = ReadPngFile(path.string());
        ASSERT_TRUE(read.Ok);
        EXPECT_EQ(read.Width, 5u);
        EXPECT_EQ(read.Height, 3u);
        EXPECT_EQ(read.ColourType, c.colourType);
        EXPECT_EQ(read.BitDepth, c.bitDepth);
        for (int y = 0; y < 3; ++y)
            EXPECT_TRUE(std::equal(read.Rows[y].begin(), read.Rows[y].end(),
                                   image.Bytes.begin() + std::ptrdiff_t(y * image.RowBytes())));
        EXPECT_EQ(read.Text.at("Title"), "Kapradí č. 1");
        EXPECT_EQ(read.Text.at("Description"), "points=100");
    }
}

TEST_F(PngFile, RenderParametersGoIntoTheDescription)
{
    TDensitySettings s;
    s.Width = 640;
    s.Height = 480;
    s.Points = 5000000;
    s.Supersample = 3;
    s.Gamma = 1.8;
    s.Brightness = 1.5;
    s.Background = TDensityBackground::Transparent;
    s.Seed = 42;
    TDensityResult result;
    result.Restarts = 7;
    const TPngText text = DensityPngText("kapradi", s, result);
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0], (std::pair<std::string, std::string>{"Title", "kapradi"}));
    EXPECT_EQ(text[1], (std::pair<std::string, std::string>{"Software", "Tramelo"}));
    EXPECT_EQ(text[2].second,
              "size=640x480 points=5000000 supersample=3 brightness=1.5 gamma=1.8 background=transparent bits=8 "
              "seed=42 view=fit transform=off restarts=7");
}

TEST_F(PngFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    const fs::path missing = dir / "no-such-folder" / "picture.png";
    const TWriteResult r = WritePngFile(missing.string(), Gradient(3, false), {});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("Soubor \"" + missing.string() + "\" nelze zapsat: ", 0), 0u) << r.error;

    // A folder where the file should go: the folder is left as it was.
    const fs::path folder = dir / "taken.png";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(WritePngFile(folder.string(), Gradient(3, false), {}).ok);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

}  // namespace
