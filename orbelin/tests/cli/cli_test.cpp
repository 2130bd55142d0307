/*
 * Runs orbelin-cli as a child process through the shell inside a fresh temporary folder per test,
 * reading its standard output through a pipe and its standard error from a file there. The value,
 * compute, region and picture subcommands are checked against the library called in-process:
 * NewFractal with RunFullComputation and EncodeMapFile for the saved bytes, OpenMapFile for the
 * stored settings, DrawPicture for the pixels. Refused arguments must end with a given exit code
 * and a given fragment in the error text. A Czech locale built on the fly checks that the region
 * follows the user's decimal separator.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "view/file_bytes.h"
#include "view/map_file.h"
#include "view/map_file_record.h"
#include "view/picture_2d.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

// Exit status of a normal exit, or -1 when the process did not exit normally; out holds everything
// written to standard output.
struct CliRun {
    int code;
    std::string out;
};

// Runs orbelin-cli in dir with the C locale, or the given environment; stderr
// goes to dir/stderr.
CliRun RunCli(const fs::path& dir, const std::string& arguments, const std::string& environment = "LC_ALL=C")
{
    // The environment assignments precede the binary on the same command, so the shell sets them
    // for that program only; ORBELIN_CLI is joined to the neighbouring string literals at compile
    // time.
    const std::string command =
        "cd '" + dir.string() + "' && " + environment + " '" ORBELIN_CLI "' " + arguments + " 2>stderr";
    // pclose as the deleter closes the pipe if reading throws; release() before the explicit
    // pclose below keeps it from being closed twice and lets the status be read.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a folder named after the test and the process id, created in SetUp and removed
// with its contents in TearDown.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("orbelin_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    CliRun Cli(const std::string& arguments) const { return RunCli(dir_, arguments); }
    std::string Stderr() const { return Slurp(dir_ / "stderr"); }
    fs::path dir_;
};

// Each line is the escape value and then the stored byte, the value minus the bailout: 261 - 256
// gives 5, 4 - 2 gives 2, unity's 18 - 16 gives 2, and 2147483649 - 2147483647 gives 2. A point
// that stays prints its final modulus, here 2, with byte 0.
TEST_F(CliTest, ValuePrintsTheEscapeValueAndTheStoredByte)
{
    struct Case {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"value 0 1 1", "261 5\n"},
        {"value classic -2 0", "2 0\n"},
        {"value 0 1.5 0 --iterations 32 --bailout 2", "4 2\n"},
        {"value unity 2 0", "18 2\n"},
        {"value 5 0.5 800 --bailout 2147483647", "2147483649 2\n"},
        {"value 0 0 0 --julia -2 0", "2 0\n"},  // 0, -2, 2, 2, ...
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.code, 0) << c.arguments;
        EXPECT_EQ(run.out, c.line) << c.arguments;
    }
}

// The bytes written by compute must equal the encoding of a view built in-process with the same
// settings, kind 0 standing for classic.
TEST_F(CliTest, ComputeWritesTheMapFileThatUlozitWrites)
{
    ASSERT_EQ(Cli("compute classic c.grf --iterations 32 --style 4 --precision 2 --z-ratio 5").code, 0) << Stderr();
    MapView expected;
    NewFractal(expected, 0, nullptr);
    expected.iterationSetting = 32;
    expected.style = 4;
    expected.precisionStep = 2;
    expected.zRatio = 5.0;
    RunFullComputation(expected);
    const auto bytes = ReadFileBytes((dir_ / "c.grf").string(), 1 << 20);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, EncodeMapFile(RecordOf(expected)));

    const CliRun region = Cli("region c.grf");
    EXPECT_EQ(region.code, 0);
    // Under LC_ALL=C the separator is a dot, and the line ends with five spaces before the
    // newline.
    EXPECT_EQ(region.out, "x = <-2 .. 0.5>, y = <-1.5 .. 1.5>     \n");
}

// The region is written with the user's decimal separator, read from the
// locale at run time: the program must still find the system's locales
// however it is linked.  A Czech locale is built into a folder of the test's
// own (LOCPATH), so the machine needs only the locale definitions.
TEST_F(CliTest, RegionFollowsTheUsersDecimalSeparator)
{
    if (!fs::exists("/usr/share/i18n/locales/cs_CZ")) GTEST_SKIP() << "no Czech locale definition to build from";
    const fs::path locales = dir_ / "locales";
    fs::create_directories(locales);
    // localedef compiles the definition into the test folder; the run below points the C library
    // at it through LOCPATH.
    const std::string build = "localedef -i cs_CZ -f UTF-8 '" + (locales / "cs_CZ.UTF-8").string() + "' 2>/dev/null";
    if (std::system(build.c_str()) != 0 || !fs::exists(locales / "cs_CZ.UTF-8" / "LC_NUMERIC"))
        GTEST_SKIP() << "localedef could not build cs_CZ.UTF-8";
    ASSERT_EQ(Cli("compute classic c.grf --iterations 4").code, 0) << Stderr();
    // The C library's newlocale keeps 84 bytes of the LOCPATH list for
    // good; the sanitizer build would report that as our leak.
    const CliRun region = RunCli(dir_, "region c.grf",
                                 "LOCPATH='" + locales.string() + "' LC_ALL=cs_CZ.UTF-8 ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(region.out, "x = <-2 .. 0,5>, y = <-1,5 .. 1,5>     \n");
}

TEST_F(CliTest, ComputeInTheJuliaFormWithARegion)
{
    // Compute sets a Julia parameter and an explicit region in one run.
    ASSERT_EQ(Cli("compute spider j.grf --julia -0.5 0.25 --region -1 -0.5 1 0.5 --iterations 32 --bailout 64").code, 0)
        << Stderr();
    MapView view;
    ASSERT_FALSE(OpenMapFile(view, (dir_ / "j.grf").string(), nullptr));
    const fractal& f = *view.current;
    EXPECT_EQ(view.kind, 7);
    EXPECT_EQ(f.mode, 1);
    EXPECT_EQ(f.juliaRe, -0.5);
    EXPECT_EQ(f.juliaIm, 0.25);
    // The saved region keeps the default Mandelbrot bounds (-2 .. 0.5, -1.5 .. 1.5), not the
    // region given on the command line.
    EXPECT_EQ(f.savedRegion[kSavedXMin], -2.0);  // the Mandelbrot region it came from
    EXPECT_EQ(f.savedRegion[kSavedYMax], 1.5);
    // The given x range -1 .. 1 spread over 400 steps gives 0.005.
    EXPECT_EQ(f.dx, 2.0 / 400);
    EXPECT_EQ(f.bailout, 64);
    EXPECT_EQ(Cli("region j.grf").out, "x = <-1 .. 1>, y = <-0.5 .. 0.5>     \n");
}

TEST_F(CliTest, ZRatioIsARealNumberAsTheMapFileStoresIt)
{
    for (const double ratio : {1.0, 2.5, 10.0}) {
        // std::to_string writes six decimals, e.g. "2.500000"; all three ratios are exact in
        // binary, so the round trip can be compared exactly.
        ASSERT_EQ(Cli("compute 0 z.grf --iterations 32 --z-ratio " + std::to_string(ratio)).code, 0) << Stderr();
        MapView view;
        ASSERT_FALSE(OpenMapFile(view, (dir_ / "z.grf").string(), nullptr));
        EXPECT_EQ(view.zRatio, ratio);
    }
}

TEST_F(CliTest, PictureIsTheWindowsTwoDimensionalPicture)
{
    ASSERT_EQ(Cli("compute 0 c.grf --iterations 64").code, 0);
    ASSERT_EQ(Cli("picture c.grf c.bmp --style 5").code, 0) << Stderr();
    const std::string bmp = Slurp(dir_ / "c.bmp");
    // A 54-byte header and 200 rows of 600 bytes; 600 is a multiple of 4, so rows carry no
    // padding.
    ASSERT_EQ(bmp.size(), 54u + 200 * 200 * 3);

    MapView view;
    ASSERT_FALSE(OpenMapFile(view, (dir_ / "c.grf").string(), nullptr));
    view.style = 5;
    Picture2D picture;
    DrawPicture(view, picture);
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 5) {
            // Rows are stored bottom-up, so y maps to row 199 - y, and each pixel is blue, green,
            // red: red at at + 2, blue at at.
            const std::size_t at = 54 + static_cast<std::size_t>(199 - y) * 600 + 3 * static_cast<std::size_t>(x);
            const std::uint32_t c = picture.At(x, y);
            // Every seventh row and fifth column is sampled, with its red and blue bytes compared.
            ASSERT_EQ(static_cast<std::uint8_t>(bmp[at + 2]), c & 0xFF) << x << "," << y;
            ASSERT_EQ(static_cast<std::uint8_t>(bmp[at]), c >> 16 & 0xFF) << x << "," << y;
        }
    // The set's inside is black, the corners are not.
    EXPECT_EQ(picture.At(150, 100), 0u);
    EXPECT_NE(picture.At(0, 0), 0u);
}

TEST_F(CliTest, RefusalsAndUsageErrors)
{
    // The file's few bytes make it too short to be a map file.
    std::ofstream(dir_ / "short.grf") << "not a map";
    struct Case {
        const char* arguments;
        int code;
        const char* error;
    } cases[] = {
        {"region short.grf", 2, "Soubor není platná fraktálová grafika: je příliš krátký."},
        {"picture short.grf x.bmp", 2, "je příliš krátký"},
        {"region missing.grf", 1, "cannot read"},
        {"value 9 0 0", 1, "unknown kind"},
        {"value 0 x 0", 1, "RE"},
        {"value 0 0", 1, "expected 3"},
        {"compute 0 a.grf --style 6", 1, "--style"},
        {"compute 0 a.grf --precision 0", 1, "--precision"},
        {"compute 0 a.grf --iterations 0", 1, "--iterations"},
        {"compute 0 a.grf --julia 1", 1, "needs 2"},
        {"compute 0 a.grf --colour 1", 1, "unknown option"},
        {"compute 0 a.grf --z-ratio 0.5", 1, "--z-ratio"},
        {"compute 0 a.grf --z-ratio 11", 1, "--z-ratio"},
        {"compute 0 no/such/dir/a.grf --iterations 32", 1, "nepodařilo uložit"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cli(c.arguments).code, c.code) << c.arguments;
        EXPECT_NE(Stderr().find(c.error), std::string::npos) << c.arguments << ": " << Stderr();
    }
    // The refused picture command must not leave a partial BMP.
    EXPECT_FALSE(fs::exists(dir_ / "x.bmp"));
}

}  // namespace
}  // namespace orbelin
