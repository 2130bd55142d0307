#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/cli/cli_fixture.h"
#include "tests/files/png_reader.h"

namespace tramelo::test {
namespace {

const std::string kFern = std::string(TEST_DATA_DIR) + "/fern.trm";

class RenderHqCommand : public TCliFixture {};

TEST_F(RenderHqCommand, WritesThePictureWithItsParameters)
{
    const std::string out = (dir / "fern.png").string();
    const TCliRun run =
        RunCli("render-hq", kFern + " " + out +
                                " --size 120x90 --points 200000 --supersample 2 --gamma 1.5 "
                                "--brightness 1.2 --background transparent --seed 9 --threads 2 --16bit");
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Err, "");  // no terminal: no progress line
    const TReadPng png = ReadPngFile(out);
    ASSERT_TRUE(png.Ok);
    EXPECT_EQ(png.Width, 120u);
    EXPECT_EQ(png.Height, 90u);
    EXPECT_EQ(png.BitDepth, 16);
    EXPECT_EQ(png.ColourType, PNG_COLOR_TYPE_RGB_ALPHA);
    EXPECT_EQ(png.Text.at("Title"), "fern");
    EXPECT_EQ(png.Text.at("Description"),
              "size=120x90 points=200000 supersample=2 brightness=1.2 gamma=1.5 background=transparent bits=16 "
              "seed=9 view=fit transform=off restarts=0");

    // The same seed on one thread gives the same file.
    const std::string again = (dir / "again.png").string();
    ASSERT_EQ(RunCli("render-hq", kFern + " " + again +
                                      " --size 120x90 --points 200000 --supersample 2 --gamma 1.5 "
                                      "--brightness 1.2 --background transparent --seed 9 --threads 1 --16bit")
                  .Code,
              0);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(out));
}

TEST_F(RenderHqCommand, TheOutputWindowsViewWithItsZoomAndShift)
{
    // The fern stands from world y 500 (its foot) up to -500, halved and moved
    // 200 up in the output window, whose picture is here shrunk four times.
    const std::string out = (dir / "view.png").string();
    const TCliRun run = RunCli("render-hq", kFern + " " + out +
                                                " --size 512x384 --points 300000 --supersample 1 --output-view "
                                                "--zoom 0.5 --pan 0 -200");
    ASSERT_EQ(run.Code, 0) << run.Err;
    const TReadPng png = ReadPngFile(out);
    ASSERT_TRUE(png.Ok);
    // Rows of the fern reach from world y -500 to 500: pixels (y * 0.5 - 200 + 768.5) / 4.
    int top = -1, bottom = -1;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x)
            if (png.Rows[y][x * 3] < 250) {  // red: the fern's greens have none
                if (top < 0) top = y;
                bottom = y;
            }
    EXPECT_NEAR(top, (-500 * 0.5 - 200 + 768.5) / 4, 3);
    EXPECT_NEAR(bottom, (500 * 0.5 - 200 + 768.5) / 4, 3);
    EXPECT_NE(png.Text.at("Description").find("view=output"), std::string::npos);
}

TEST_F(RenderHqCommand, RefusesBadInputWithAClearMessage)
{
    TScene empty;
    empty.AddVertex(0, 0);
    empty.EntityCount = 1;
    const std::string noEntities = Document(empty);
    const std::string out = (dir / "out.png").string();
    struct Case {
        std::string args;
        int code;
        std::string err;  // the first line of standard error
    };
    const Case cases[] = {
        {kFern + " " + out + " --size 100x100 --points 0", 2, "Počet bodů musí být od 1 do 1000000000000!"},
        {kFern + " " + out + " --size 0x100 --points 10", 2, "Rozměry obrázku musí být od 1 do 16384 bodů!"},
        {kFern + " " + out + " --size 16385x100 --points 10", 2, "Rozměry obrázku musí být od 1 do 16384 bodů!"},
        {kFern + " " + out + " --size 100x100 --points 10 --supersample 5", 2, "Převzorkování musí být od 1 do 4!"},
        {noEntities + " " + out + " --size 100x100 --points 10", 2, "Žádná transformace není zadána!"},
        {kFern + " " + (dir / "none" / "out.png").string() + " --size 10x10 --points 10", 1,
         "Soubor \"" + (dir / "none" / "out.png").string() + "\" nelze zapsat: "},
        {kFern + " " + out + " --points 10", 1, "--size is needed"},
        {kFern + " " + out + " --size 10x10", 1, "--points is needed"},
        {kFern + " " + out + " --size 10 --points 10", 1, "bad value for --size"},
        {kFern + " " + out + " --size 10x10 --points 10 --background grey", 1, "bad value for --background"},
        {kFern + " " + out + " --size 10x10 --points 10 --threads 0", 1, "bad value for --threads"},
        {kFern + " " + out + " --size 10x10 --points 10 --zoom 2", 1, "--zoom and --pan need --output-view"},
    };
    for (const Case& c : cases) {
        const TCliRun run = RunCli("render-hq", c.args);
        EXPECT_EQ(run.Code, c.code) << c.args;
        EXPECT_EQ(run.Err.substr(0, c.err.size()), c.err) << c.args;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
    }
}

// Whether the program holds SIGTERM back on its main thread: then the render
// is under way and a termination asks it to stop instead of killing it.
bool HoldsTermination(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigBlk:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    return false;
}

TEST_F(RenderHqCommand, ATerminationStopsTheRenderAndKeepsTheOldFile)
{
    const std::string out = (dir / "old.png").string();
    std::ofstream(out) << "old";
    const std::string err = (dir / "err").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (std::freopen(err.c_str(), "w", stderr) == nullptr) _exit(126);
        // A trillion points: only the stop ends this in reasonable time.
        execl(TRAMELO_CLI, TRAMELO_CLI, "render-hq", kFern.c_str(), out.c_str(), "--size", "800x600", "--points",
              "1000000000000", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Half a minute at most, so that a program that never holds it fails
    // here instead of running on.
    for (int tries = 0; !HoldsTermination(pid) && tries < 6000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!HoldsTermination(pid)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        FAIL() << "the render never held SIGTERM back";
    }
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(ReadFileBytes(err), "Vykreslování bylo přerušeno.\n");
    EXPECT_EQ(ReadFileBytes(out), "old");
    // Nothing but the old file, the error text and the fixture's own files.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().rfind(".tramelo-", 0), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace tramelo::test
