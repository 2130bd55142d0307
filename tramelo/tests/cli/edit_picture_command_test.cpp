/*
 * Tests tramelo-cli edit-picture, which draws a document's scene into a 2048 × 1536 24-bit BMP.
 * SetUp writes a square as the main object plus a half-size copy shifted to the right. Each test
 * runs the command, reads the BMP back and checks single pixel colours. The tests cover the layers
 * asked for, the picture written when a floating fault stops drawing, and refused arguments.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/document_file.h"

using namespace tramelo;
namespace fs = std::filesystem;

namespace {

class EditPictureCommand : public ::testing::Test {
protected:
    // The folder is named by process id, so separate test processes do not share it. Tests within
    // one process reuse the name after TearDown removes the folder.
    fs::path dir = fs::temp_directory_path() / ("tramelo_edit_picture_" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::create_directories(dir);
        TScene scene;
        for (auto [x, y] : {std::pair{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}) scene.AddVertex(x, y);
        scene.EntityCount = 2;
        TEntity& half = scene.Entities[2];
        // The copy scales by 0.5 and moves 200 right, so it is drawn near x 1224 while the main
        // object is around x 1024.
        half.A11 = half.A22 = 0.5f, half.TX = 200;
        std::ofstream(dir / "scene.trm", std::ios::binary) << DocumentText(scene);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Only standard error is redirected. When err is given, its text is read back.
    int Run(const std::string& args, std::string* err = nullptr)
    {
        const std::string cmd = std::string(TRAMELO_CLI) + " edit-picture " + args + " 2>" + (dir / "err").string();
        const int status = std::system(cmd.c_str());
        if (err) {
            std::ifstream in(dir / "err");
            std::stringstream s;
            s << in.rdbuf();
            *err = s.str();
        }
        return WEXITSTATUS(status);
    }

    std::string Bmp() const
    {
        std::ifstream in(dir / "out.bmp", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // 0x00BBGGRR of picture pixel (x, y) of a 24-bit bottom-up BMP.
    static std::uint32_t Pixel(const std::string& bmp, int x, int y)
    {
        // Each row holds 2048 three-byte pixels rounded up to a multiple of four bytes (6144
        // already is one). 54 bytes of headers come first, and row 1535 - y is used because the
        // file stores the bottom row first.
        const std::size_t row = (2048 * 3 + 3) / 4 * 4;
        const std::size_t at = 54 + (1535 - y) * row + x * 3;
        const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[i])); };
        // The file stores bytes as blue, green, red. They are reordered so that red is the low
        // byte; for example, pure red reads 0x0000FF.
        return byte(at + 2) | byte(at + 1) << 8 | byte(at) << 16;
    }

    std::string In() const { return (dir / "scene.trm").string(); }
    std::string Out() const { return (dir / "out.bmp").string(); }
};

TEST_F(EditPictureCommand, DrawsTheLayersAskedFor)
{
    ASSERT_EQ(Run(In() + " " + Out()), 0);
    std::string bmp = Bmp();
    // The 54-byte header plus 2048·3·1536 pixel bytes, since no row needs padding.
    ASSERT_EQ(bmp.size(), 54u + 2048u * 3u * 1536u);
    EXPECT_EQ(Pixel(bmp, 1024, 718), 0x0000FFu);  // main object, red
    EXPECT_EQ(Pixel(bmp, 1224, 743), 0xFF0000u);  // the half-size copy, blue
    EXPECT_EQ(Pixel(bmp, 1013, 757), 0xFFFFFFu);  // no grid
    EXPECT_EQ(Pixel(bmp, 500, 767), 0xFFFFFFu);   // no axes

    // Grid step 50 puts grid lines at x 1013 and 963, 50 apart, while x 997 stays white.
    ASSERT_EQ(Run(In() + " " + Out() + " --grid --grid-step 50 --axes --ruler --transform-numbers"), 0);
    bmp = Bmp();
    EXPECT_EQ(Pixel(bmp, 1013, 757), 0x800080u);
    EXPECT_EQ(Pixel(bmp, 963, 757), 0x800080u);
    EXPECT_EQ(Pixel(bmp, 997, 757), 0xFFFFFFu);  // the start step of 16 is not used
    EXPECT_EQ(Pixel(bmp, 500, 767), 0u);
    EXPECT_EQ(Pixel(bmp, 40, 2), 0x008000u);
    // --transform-numbers draws an ellipse and the slot number in navy. More than five navy pixels
    // in the 6 × 13 box show that the digit is there.
    EXPECT_EQ(Pixel(bmp, 1224 + 3, 765), 0x800000u);  // ellipse around entity 1
    int navy = 0;                                     // the digit "1" inside it
    for (int y = 768; y < 781; ++y)
        for (int x = 1224; x < 1230; ++x) navy += Pixel(bmp, x, y) == 0x800000u;
    EXPECT_GT(navy, 5);
}

TEST_F(EditPictureCommand, FaultIsReportedAndThePictureSoFarWritten)
{
    TScene scene;
    scene.AddVertex(0, 0);
    scene.EntityCount = 2;
    // An A11 of 1e38 makes the transform overflow a float. The command must exit 2 with the
    // overflow message yet still write the picture, in which the axes are present.
    scene.Entities[2].A11 = 1e38f;
    scene.Entities[2].TX = 1;
    std::ofstream(dir / "scene.trm", std::ios::binary) << DocumentText(scene);
    std::string err;
    EXPECT_EQ(Run(In() + " " + Out() + " --axes --preview", &err), 2);
    EXPECT_EQ(err, "Floating point overflow.\n");
    const std::string bmp = Bmp();
    ASSERT_EQ(bmp.size(), 54u + 2048u * 3u * 1536u);
    EXPECT_EQ(Pixel(bmp, 500, 767), 0u);
}

TEST_F(EditPictureCommand, RefusesBadArguments)
{
    // Each case must exit 1 with an error message: missing arguments, a grid step below 3, one
    // that is not a number or has no value, a bare --colour, an absent input, and an output folder
    // that does not exist. No case may create out.bmp.
    const std::string cases[] = {
        "",
        In(),
        In() + " " + Out() + " --grid-step 2",
        In() + " " + Out() + " --grid-step x",
        In() + " " + Out() + " --grid-step",
        In() + " " + Out() + " --colour",
        (dir / "missing.trm").string() + " " + Out(),
        In() + " " + (dir / "no" / "such" / "folder.bmp").string(),
    };
    for (const std::string& args : cases) {
        std::string err;
        EXPECT_EQ(Run(args, &err), 1) << args;
        EXPECT_NE(err, "") << args;
    }
    EXPECT_FALSE(fs::exists(dir / "out.bmp"));
}

}  // namespace
