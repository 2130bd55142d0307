/*
 * Tests the settings record: its 24-byte encoding, the fallback to defaults for short or missing
 * files and for each field whose value is not an accepted one, how the settings file name is made
 * from the program path, where an installed program keeps that file, and a round trip from a view
 * through a file on disk into another view.
 */
#include "view/settings_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace orbelin {
namespace {

// Copies the encoding into a vector so tests can shorten it or patch bytes in it before decoding.
std::vector<std::uint8_t> Encoded(const SettingsRecord& s)
{
    const auto bytes = EncodeSettings(s);
    return {bytes.begin(), bytes.end()};
}

void ExpectSameSettings(const SettingsRecord& got, const SettingsRecord& expected)
{
    EXPECT_EQ(got.zoomFactor, expected.zoomFactor);
    EXPECT_EQ(got.panStep, expected.panStep);
    EXPECT_EQ(got.precisionStep, expected.precisionStep);
    EXPECT_EQ(got.style, expected.style);
    EXPECT_EQ(got.zRatio, expected.zRatio);
    EXPECT_EQ(got.bailout, expected.bailout);
    EXPECT_EQ(got.iterations, expected.iterations);
}

TEST(SettingsRecord, LayoutOfTheTwentyFourBytes)
{
    SettingsRecord s;
    s.zoomFactor = 8;
    s.panStep = 32;
    s.precisionStep = 6;
    s.style = 5;
    s.zRatio = 10.0;
    s.bailout = 64;
    s.iterations = 32;
    const auto bytes = EncodeSettings(s);
    // Layout as checked here: byte 0 zoom, 1 pan step, 2 precision, 3 style, 4 to 7 padding, 8 to
    // 15 the Z ratio double, 16 to 19 bailout and 20 to 23 iterations, each a little-endian 32-bit
    // integer.
    const std::uint8_t expected[24] = {8, 32, 6, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x24, 0x40, 64, 0, 0, 0, 32, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data(), expected, 24), 0);
    ExpectSameSettings(DecodeSettings(Encoded(s)), s);
}

TEST(SettingsRecord, ShortOrMissingFilesGiveTheDefaults)
{
    auto bytes = Encoded(SettingsRecord{4, 4, 4, 4, 4.0, 32, 32});
    // One byte short of 24 is enough for the whole record to decode as the defaults, not just its
    // last field.
    bytes.pop_back();
    const SettingsRecord defaults{2, 16, 3, 0, 3.0, 256, 128};
    ExpectSameSettings(DecodeSettings(bytes), defaults);
    ExpectSameSettings(ReadSettingsFile("/nonexistent/orb1.cfg"), defaults);
}

TEST(SettingsRecord, EachValueOffItsListTakesItsOwnDefault)
{
    // Every value here is accepted, so each case patches one field at its byte offset and expects
    // that field alone to fall back to the default while the rest keep these values.
    const SettingsRecord chosen{16, 2, 1, 3, 9.0, 128, 256};
    struct Case {
        const char* what;
        std::size_t at;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"zoom 3", 0, {3}},
        {"zoom 32", 0, {32}},
        {"pan 0", 1, {0}},
        {"pan 64", 1, {64}},
        {"precision 0", 2, {0}},
        {"precision 7", 2, {7}},
        {"style 6", 3, {6}},
        {"Z ratio 0.5", 8, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}},
        {"Z ratio 11", 8, {0, 0, 0, 0, 0, 0, 0x26, 0x40}},
        {"Z ratio NaN", 8, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}},
        {"bailout 100", 16, {100, 0, 0, 0}},
        {"bailout -256", 16, {0, 0xFF, 0xFF, 0xFF}},
        {"iterations 512", 20, {0, 2, 0, 0}},
    };
    const SettingsRecord defaults;
    for (const Case& c : cases) {
        auto bytes = Encoded(chosen);
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<long>(c.at));
        const SettingsRecord s = DecodeSettings(bytes);
        // The offsets 0, 1, 2, 3, 8, 16 and 20 in these checks must match the layout; a case at
        // any other offset would expect every field to keep its chosen value.
        EXPECT_EQ(s.zoomFactor, c.at == 0 ? defaults.zoomFactor : chosen.zoomFactor) << c.what;
        EXPECT_EQ(s.panStep, c.at == 1 ? defaults.panStep : chosen.panStep) << c.what;
        EXPECT_EQ(s.precisionStep, c.at == 2 ? defaults.precisionStep : chosen.precisionStep) << c.what;
        EXPECT_EQ(s.style, c.at == 3 ? defaults.style : chosen.style) << c.what;
        EXPECT_EQ(s.zRatio, c.at == 8 ? defaults.zRatio : chosen.zRatio) << c.what;
        EXPECT_EQ(s.bailout, c.at == 16 ? defaults.bailout : chosen.bailout) << c.what;
        EXPECT_EQ(s.iterations, c.at == 20 ? defaults.iterations : chosen.iterations) << c.what;
    }
    auto padded = Encoded(chosen);
    padded[4] = padded[7] = 0xEE;  // padding is ignored
    EXPECT_EQ(DecodeSettings(padded).style, 3);
}

TEST(SettingsRecord, FileNameReplacesTheExtension)
{
    // Only the extension of the last path part is cut, with either separator: a dot in a folder
    // name or the leading dot of a hidden name does not count as one, and an extension of any
    // characters is removed.
    EXPECT_EQ(SettingsFileName("C:\\Programy\\orbelin.exe"), "C:\\Programy\\orbelin1.cfg");
    EXPECT_EQ(SettingsFileName("/opt/orbelin/orbelin"), "/opt/orbelin/orbelin1.cfg");  // no extension to cut
    EXPECT_EQ(SettingsFileName("/x/pohled.čšř"), "/x/pohled1.cfg");
    EXPECT_EQ(SettingsFileName("ab"), "ab1.cfg");
    EXPECT_EQ(SettingsFileName("/a.b/prog"), "/a.b/prog1.cfg");
    EXPECT_EQ(SettingsFileName(".hidden"), ".hidden1.cfg");
}

TEST(SettingsRecord, InstalledProgramKeepsItsSettingsInTheUserFolder)
{
    struct Case {
        const char* program;
        bool writable;
        const char* config;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/ja/build/orbelin/orbelin", true, "/home/ja/.config/orbelin", "/home/ja/build/orbelin/orbelin1.cfg"},
        {"/usr/bin/orbelin", false, "/home/ja/.config/orbelin", "/home/ja/.config/orbelin/orbelin1.cfg"},
        {"/usr/bin/orbelin", false, "/tmp/cfg/orbelin/", "/tmp/cfg/orbelin/orbelin1.cfg"},
        {"/opt/o/pohled.bin", false, "/c/orbelin", "/c/orbelin/pohled1.cfg"},
        {"/usr/bin/orbelin", false, "", "/usr/bin/orbelin1.cfg"},  // no home at all: the old place
    };
    // A writable program folder keeps the file beside the program; otherwise it goes into the
    // config folder, whose trailing slash is not doubled, and an empty config folder falls back to
    // beside the program.
    for (const Case& c : cases)
        EXPECT_EQ(SettingsFilePath(c.program, c.writable, c.config), c.expected) << c.program << " " << c.config;
}

TEST(SettingsRecord, WrittenFileReadsBackAndViewRoundTrip)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("orbelin_settings_" + std::to_string(getpid()) + ".cfg")).string();
    MapView view;
    view.zoomFactor = 16;
    view.panStep = 32;
    view.precisionStep = 1;
    view.style = 1;
    view.zRatio = 2.0;
    view.bailoutSetting = 32;
    view.iterationSetting = 64;
    ASSERT_TRUE(WriteSettingsFile(path, SettingsOf(view)));
    // The file holds the 24-byte record and nothing else.
    EXPECT_EQ(std::filesystem::file_size(path), 24u);
    MapView other;
    ApplySettings(other, ReadSettingsFile(path));
    std::filesystem::remove(path);
    // The view's bailoutSetting and iterationSetting carry the record's bailout and iterations, as
    // the checks below confirm.
    ExpectSameSettings(SettingsOf(other), SettingsRecord{16, 32, 1, 1, 2.0, 32, 64});
    EXPECT_EQ(other.bailoutSetting, 32);
    EXPECT_EQ(other.iterationSetting, 64);
    EXPECT_EQ(other.zoomFactor, 16);
}

}  // namespace
}  // namespace orbelin
