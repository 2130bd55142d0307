/*
 * Runs the render subcommand and checks the BMP it writes, its exit codes and its standard error.
 * Expected redraws the picture in this process, as the output window would: it reads the document,
 * sets the given settings and view, and draws with DrawAttractor onto a canvas of kPictureWidth by
 * kPictureHeight, using scripted prompts and a default TRandom, then encodes the result with
 * BmpBytes. The byte comparison therefore holds only when both sides plot the same points.
 * DrawsTheFern instead checks the pixels directly against the fern's known extent.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/bmp_file.h"
#include "files/document_file.h"
#include "model/attractor_renderer.h"
#include "tests/files/scripted_prompts.h"

using namespace tramelo;
namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The Barnsley fern in pixels: 100 pixels per unit, y turned downwards, the
// stem's foot at world (0, 500). Its maps are coloured.
const std::string kFern = std::string(TEST_DATA_DIR) + "/fern.trm";

class RenderCommand : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tramelo_render_" + std::to_string(::getpid()));
    fs::path bmp = dir / "out.bmp";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    int Render(const std::string& args, std::string* err = nullptr)
    {
        // Standard output is discarded; standard error goes to "err", which is overwritten on each
        // run.
        const std::string cmd =
            std::string(TRAMELO_CLI) + " render " + args + " >/dev/null 2>" + (dir / "err").string();
        const int status = std::system(cmd.c_str());
        // The captured text is returned only when the caller asks for it.
        if (err) *err = Slurp(dir / "err");
        return WEXITSTATUS(status);
    }
};

// The same drawing in this process, as the output window would make it.
std::string Expected(const std::string& document, const TSceneSettings& settings, float zoom, float panX, float panY,
                     const TDrawOptions& options)
{
    TScene scene;
    // The document must read without any message, or the expectation is drawn from a damaged
    // scene.
    EXPECT_TRUE(ReadDocumentFile(document, scene).Clean());
    scene.Settings = settings;
    scene.OutputZoom = zoom;
    scene.OutputPanX = panX;
    scene.OutputPanY = panY;
    RasterCanvas picture(kPictureWidth, kPictureHeight);
    TScriptedPrompts prompts;
    TRandom random;
    DrawAttractor(scene, options, picture, prompts, random);
    return BmpBytes(picture);
}

}  // namespace

TEST_F(RenderCommand, DrawsTheFern)
{
    ASSERT_EQ(Render(kFern + " " + bmp.string() + " --iterations 10000"), 0);
    TScene scene;
    ReadDocumentFile(kFern, scene);
    const std::string bytes = Slurp(bmp);
    // A 54-byte header plus 2048 by 1536 pixels of 3 bytes each; rows need no padding, because
    // 2048 * 3 is a multiple of 4.
    ASSERT_EQ(bytes.size(), 54u + 2048u * 3u * 1536u);
    ASSERT_EQ(bytes.substr(0, 2), "BM");
    // Every point lies within the fern's box, x -218..266 and y -499..500,
    // and there are thousands of them.
    int black = 0, outside = 0;
    for (int row = 0; row < 1536; ++row)
        for (int x = 0; x < 2048; ++x) {
            // BMP rows run bottom-up, so picture row r is stored as row 1535 - r; for example, row
            // 0, x 0 starts at byte 54 + 1535 * 2048 * 3.
            const size_t at = 54 + (static_cast<size_t>(1535 - row) * 2048 + x) * 3;
            // Only pure black pixels, three zero bytes, count as plotted points.
            if (bytes.compare(at, 3, std::string(3, '\0')) != 0) continue;
            ++black;
            // The world origin sits at pixel (1024, 768), so the box spans x 806 to 1290 and rows
            // 269 to 1268.
            outside += x < 1024 - 218 || x > 1024 + 266 || row < 768 - 499 || row > 768 + 500;
        }
    EXPECT_GT(black, 5000);
    EXPECT_EQ(outside, 0);
    // The stem is the image of slot 2: x = 0, y from 340 to 500.
    int stem = 0;
    // Walks the centre column, x 1024, over rows 1108 to 1268, where the stem lies.
    for (int row = 768 + 340; row <= 768 + 500; ++row)
        stem += bytes.compare(54 + (static_cast<size_t>(1535 - row) * 2048 + 1024) * 3, 3, std::string(3, '\0')) == 0;
    EXPECT_GT(stem, 20);
}

TEST_F(RenderCommand, OptionsReachTheDrawing)
{
    struct Case {
        std::string args;
        int iterations, start, method;
        float zoom, panX, panY;
        TDrawOptions options;
        TOutputTransformControls transform;
    };
    TOutputTransformControls twist;
    twist.TypTransformaci = 5, twist.SmerTransformace = 1, twist.PovolitTransformace = 0;
    twist.TrackBar1 = 110, twist.TrackBar2 = 95, twist.TrackBar3 = 60, twist.TrackBar4 = 160;
    TOutputTransformControls square;
    square.TypTransformaci = 12, square.PovolitTransformace = 0;
    const Case cases[] = {
        {"", 500, 10, 0, 1, 0, 0, {}, {}},
        {"--iterations 3000 --start 40 --zoom 0.5 --pan 10 -20.5 --colour 1 --arithmetic 1 --method 6",
         3000,
         40,
         6,
         0.5f,
         10,
         -20.5f,
         {cmCounter, ckAlways, arDouble, false, {}},
         {}},
        {"--colour 2 --arithmetic 2 --check 1 --transform 5 --direction 1 --xr 100 --yr -50 --k1 1.5 --k2 4",
         500,
         10,
         0,
         1,
         0,
         0,
         {cmEntityColour, ckNever, arExtended, false, {}},
         twist},
        {"--transform 12 --iterations 2000", 2000, 10, 0, 1, 0, 0, {}, square},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Render(kFern + " " + bmp.string() + " " + c.args), 0) << c.args;
        TSceneSettings settings;
        settings.MaxIterations = c.iterations;
        settings.StartIterations = c.start;
        settings.ProbabilityMethod = static_cast<std::uint8_t>(c.method);
        TDrawOptions options = c.options;
        // Both the enable flag and the parameters come from the same controls the options set, so
        // the expectation matches what the program derives.
        options.TransformEnabled = c.transform.Enabled();
        options.Transform = ParamsFromControls(c.transform);
        // EXPECT_TRUE on == keeps a failure from printing both multi-megabyte images.
        EXPECT_TRUE(Slurp(bmp) == Expected(kFern, settings, c.zoom, c.panX, c.panY, options)) << c.args;
    }
}

TEST_F(RenderCommand, MessagesFaultsAndUsage)
{
    struct Case {
        std::string args;
        int code;
        std::string err;  // empty: any text
        bool written;
    };
    const std::string in = kFern + " " + bmp.string();
    std::string damaged = Slurp(kFern);
    // Spoils the first "0.8500" in the fern, so the reader reports a bad number but still draws
    // what it could read.
    damaged.replace(damaged.find("0.8500"), 6, "0.8x00");
    std::ofstream(dir / "damaged.trm", std::ios::binary) << damaged;
    const Case cases[] = {
        // The reader's message, then the drawing of what could be read.
        {(dir / "damaged.trm").string() + " " + bmp.string(), 2,
         "Poškozený vstupní soubor! (chybné nebo chybějící číslo)\n", true},
        // A pixel offset beyond 2000: the message, and the picture so far.
        {in + " --check 2 --zoom 5", 2, "Chyba při generování fraktálu!\n", true},
        {in + " --zoom 1e30", 2, "Invalid floating point operation.\n", true},
        {(dir / "missing.trm").string() + " " + bmp.string(), 1, "", false},
        {kFern + " " + (dir / "no" / "out.bmp").string(), 1, "", false},
        {in + " --colour 3", 1, "", false},
        {in + " --transform 18", 1, "", false},
        {in + " --k1 2.51 --transform 0", 1, "", false},
        {in + " --xr 15 --transform 0", 1, "", false},
        {in + " --k2 2", 1, "", false},  // needs --transform
        {in + " --pan 10", 1, "", false},
        {in + " --zoom x", 1, "", false},
        {kFern, 1, "", false},
    };
    for (const Case& c : cases) {
        // Removing the picture first makes the exists check reflect this run alone.
        fs::remove(bmp);
        std::string err;
        EXPECT_EQ(Render(c.args, &err), c.code) << c.args;
        if (!c.err.empty())
            EXPECT_EQ(err, c.err) << c.args;
        else
            EXPECT_NE(err, "") << c.args;
        // Code 2 cases must still write the picture; code 1 cases must write nothing.
        EXPECT_EQ(fs::exists(bmp), c.written) << c.args;
    }
}
