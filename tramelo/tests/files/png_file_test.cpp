/*
 * Tests PNG writing by reading the files back through libpng. The tests check stored pixels and
 * text chunks, the description built from render settings, and the error text when a file cannot
 * be written. A picture rendered and written band by band must equal the encoding of the whole
 * image, and failed or stopped writes must leave the old file alone. The fixture gives each test a
 * fresh folder of its own.
 */
#include "files/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/probabilities.h"
#include "tests/files/png_reader.h"
#include "tests/files/read_file.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {

class PngFile : public ::testing::Test {
protected:
    // The process id in the folder name keeps concurrent runs apart. SetUp creates the folder and
    // TearDown deletes it with everything inside, so each test starts with an empty folder.
    fs::path dir = fs::temp_directory_path() / ("tramelo_png_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

// A 5 by 3 image whose byte i is i*7 taken modulo 256 (byte 40 is 280, stored as 24), so rows
// differ and any shift or swap of bytes shows. RowBytes sets the row length for the given channels
// and depth.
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
    // Three channels must be stored as RGB and four as RGBA, at depth 8 or 16 as requested.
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
        // Each row read back must equal the matching RowBytes slice of the source bytes, so
        // WritePngFile stores the samples exactly as given.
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
    // The result is three pairs in a fixed order: Title, Software and Description. Fields left
    // unset in the settings appear as bits=8, view=fit and transform=off, and restarts comes from
    // the result rather than the settings.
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
    // rfind(prefix, 0) == 0 checks that the error starts with the fixed wording and the quoted
    // path, followed by the reason.
    EXPECT_EQ(r.error.rfind("Soubor \"" + missing.string() + "\" nelze zapsat: ", 0), 0u) << r.error;

    // A folder where the file should go: the folder is left as it was.
    const fs::path folder = dir / "taken.png";
    // A folder stands at the target path. The write must fail, and the folder and its contents
    // must survive.
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(WritePngFile(folder.string(), Gradient(3, false), {}).ok);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

// A small scene whose picture fills several bands of rows: the square as
// four half-size copies of itself in four colours.
TScene FourColourSquare()
{
    // Slot 1 gets one vertex at the origin. Slots 2 to 5 each halve the square and shift it by 0
    // or 128 on each axis, in four colours.
    TScene scene;
    scene.AddVertex(0, 0);
    scene.EntityCount = 5;
    const float shifts[4][2] = {{0, 0}, {128, 0}, {0, 128}, {128, 128}};
    const Colour colours[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x808080};
    for (int k = 0; k < 4; ++k)
        scene.Entities[k + 2] = {colours[k], 0.5f, 0, 0, 0.5f, shifts[k][0], shifts[k][1], 0, 1};
    scene.Settings.ProbabilityMethod = pmUser;
    return scene;
}

TEST_F(PngFile, ARenderWrittenBandByBandIsTheFileOfTheWholePicture)
{
    const TScene scene = FourColourSquare();
    struct Case {
        int width, height, threads;
        TDensityBackground background;
        bool sixteen;
    };
    // Rows of 32 KiB (4096 x RGBA x 16 bits) make bands of 128 rows: 300 rows
    // are two whole bands and a short one.
    for (const Case c : {Case{4096, 300, 1, TDensityBackground::Transparent, true},
                         Case{4096, 300, 2, TDensityBackground::Transparent, true},
                         Case{333, 250, 3, TDensityBackground::Black, false}}) {
        TDensitySettings s;
        s.Width = c.width;
        s.Height = c.height;
        s.Points = 400000;
        s.Supersample = 2;
        s.Threads = c.threads;
        s.Background = c.background;
        s.SixteenBit = c.sixteen;
        const fs::path path = dir / "square.png";
        TDensityResult streamed;
        // The streamed render must plot as many points as a whole render with the same settings.
        // Its file must equal, byte for byte, the PNG encoded from the whole image with the same
        // texts, across one, two and three threads and a band that is not full.
        const TWriteResult written = RenderDensityPngFile(scene, s, path.string(), "čtverec", streamed);
        ASSERT_TRUE(written.ok) << written.error;
        ASSERT_EQ(streamed.Error, "");
        const TDensityResult whole = RenderDensity(scene, s);
        EXPECT_EQ(streamed.Plotted, whole.Plotted);
        EXPECT_TRUE(ReadFileBytes(path) == PngBytes(whole.Image, DensityPngText("čtverec", s, whole)))
            << c.width << "x" << c.height << " on " << c.threads << " threads";
    }
}

TEST_F(PngFile, ARenderThatCannotBeWrittenOrIsStoppedKeepsTheOldFile)
{
    const TScene scene = FourColourSquare();
    TDensitySettings s;
    s.Width = 640;
    s.Height = 480;
    s.Points = 100000;
    TDensityResult result;
    const fs::path missing = dir / "no-such-folder" / "square.png";
    const TWriteResult r = RenderDensityPngFile(scene, s, missing.string(), "x", result);
    // An empty Error with a failed write separates a successful render from a file that could not
    // be written.
    EXPECT_EQ(result.Error, "");  // the render went well, the file did not
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("Soubor \"" + missing.string() + "\" nelze zapsat: ", 0), 0u) << r.error;

    // A stop while the file is being written: nothing replaces the old file
    // and no temporary file stays behind.
    const fs::path path = dir / "old.png";
    {
        // The stream closes at the end of the scope, so the file holds "old" before any write is
        // tried.
        std::ofstream(path) << "old";
    }
    TDensityResult walked;
    const TDensityBuffer buffer = AccumulateDensity(scene, s, walked);
    const TDensityToneMap tone(buffer, s);
    // The stop flag is already set, so the write is stopped from the start. Afterwards the folder
    // must hold only old.png, meaning no temporary file was left behind.
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(WriteToneMappedPngFile(path.string(), tone, {}, 2, &stop).ok);
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    // A stop asked for during the render leaves the file alone too.
    TDensityProgress progress;
    // Cancel is set before the render begins, so the render reports Cancelled and the existing
    // file keeps its contents.
    progress.Cancel = true;
    TDensityResult stopped;
    RenderDensityPngFile(scene, s, path.string(), "x", stopped, &progress);
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_EQ(ReadFileBytes(path), "old");
}

}  // namespace
