/*
 * Tests the .grf map file, a fixed 162584-byte little-endian record. It holds the region doubles,
 * the mode byte, the limits, 403 × 403 map bytes, the relief settings and the kind byte, with
 * zeroed padding between them. The tests check that each field lies at its offset and that save,
 * open and save gives identical bytes. A spoiled field must be refused with a reason and leave the
 * open view untouched. The tests also check which extremes and trailing bytes are accepted, and
 * that pipes, folders and missing paths are reported.
 */
#include "view/map_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "view/file_bytes.h"
#include "view/map_file_record.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

class MapFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("orbelin_map_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    // A small Julia picture with every view field off its default.
    static void MakeJuliaView(MapView& view)
    {
        NewFractal(view, 7, nullptr);
        view.iterationSetting = 32;
        view.bailoutSetting = 64;
        view.chosenX = 60;
        view.chosenY = 120;
        view.current->Zoom(100, 100, 2);
        SwitchToJulia(view);
        RunFullComputation(view);
        // Index 401 lies past the 0 to 400 points that are drawn, yet its byte is stored and must
        // come back.
        view.current->map[401][3] = 0xAB;  // unused entries travel too
        view.precisionStep = 5;
        view.style = 4;
        view.zRatio = 7.0;
        view.angleY = -33;
        view.angleX = 400;
        view.distance = -6.25;
    }

    fs::path dir_;
};

// Reads the whole file, up to 1 MiB.
std::vector<std::uint8_t> Bytes(const std::string& path) { return *ReadFileBytes(path, 1 << 20); }

template <class T>
T At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);  // the machine is little-endian like the file
    return v;
}

TEST_F(MapFileTest, FieldsLieAtTheirOffsetsAndPaddingIsZero)
{
    MapView view;
    MakeJuliaView(view);
    const fractal& f = *view.current;
    ASSERT_FALSE(SaveMapFile(view, Path("a.grf")));
    const auto bytes = Bytes(Path("a.grf"));
    // 128 header bytes, then 403 * 403 = 162409 map bytes ending at 162537. After a 7-byte gap the
    // settings run from 162544 to the kind byte at 162576, and 7 padding bytes bring the total to
    // 162584.
    ASSERT_EQ(bytes.size(), 162584u);
    EXPECT_EQ(At<std::int32_t>(bytes, 0), 400);
    EXPECT_EQ(At<std::int32_t>(bytes, 4), 400);
    EXPECT_EQ(At<double>(bytes, 8), f.savedRegion[0]);
    EXPECT_EQ(At<double>(bytes, 16), f.savedRegion[1]);
    EXPECT_EQ(At<double>(bytes, 24), f.savedRegion[2]);
    EXPECT_EQ(At<double>(bytes, 32), f.savedRegion[3]);
    // A mode of 1 marks the Julia form.
    EXPECT_EQ(bytes[48], 1);
    EXPECT_EQ(At<double>(bytes, 56), f.juliaRe);
    EXPECT_EQ(At<double>(bytes, 64), f.juliaIm);
    EXPECT_EQ(At<double>(bytes, 72), f.xMin);
    EXPECT_EQ(At<double>(bytes, 80), f.xMax);
    EXPECT_EQ(At<double>(bytes, 88), f.yMin);
    EXPECT_EQ(At<double>(bytes, 96), f.yMax);
    EXPECT_EQ(At<double>(bytes, 104), f.dx);
    EXPECT_EQ(At<double>(bytes, 112), f.dy);
    EXPECT_EQ(At<std::int32_t>(bytes, 120), 32);
    EXPECT_EQ(At<std::int32_t>(bytes, 124), 64);
    // The map is stored with 403 bytes per step of i, so point (i, j) lies at 128 + i * 403 + j.
    for (int i : {0, 17, 400})
        for (int j : {0, 250, 400}) EXPECT_EQ(bytes[128 + i * 403 + j], f.GetValue(i, j));
    EXPECT_EQ(bytes[128 + 401 * 403 + 3], 0xAB);
    EXPECT_EQ(At<std::int32_t>(bytes, 162544), 5);
    EXPECT_EQ(At<std::int32_t>(bytes, 162548), 4);
    EXPECT_EQ(At<double>(bytes, 162552), 7.0);
    EXPECT_EQ(At<std::int32_t>(bytes, 162560), -33);
    EXPECT_EQ(At<std::int32_t>(bytes, 162564), 400);
    EXPECT_EQ(At<double>(bytes, 162568), -6.25);
    EXPECT_EQ(bytes[162576], 7);
    // Padding lies after the four saved-region doubles (40 to 47), around the mode byte (47, 49 to
    // 55), between the map and the settings, and after the kind byte.
    for (std::size_t pad : {40u, 44u, 47u, 49u, 55u, 162537u, 162543u, 162577u, 162583u})
        EXPECT_EQ(bytes[pad], 0) << pad;
}

TEST_F(MapFileTest, SaveOpenSaveGivesIdenticalBytesAndRestoresTheView)
{
    MapView saved;
    MakeJuliaView(saved);
    ASSERT_FALSE(SaveMapFile(saved, Path("a.grf")));

    MapView opened;
    // Set before opening to show that opening a file clears a chosen point.
    opened.pointChosen = true;
    ASSERT_FALSE(OpenMapFile(opened, Path("a.grf"), nullptr));
    EXPECT_EQ(opened.kind, 7);
    EXPECT_EQ(opened.current->mode, 1);
    EXPECT_EQ(opened.precisionStep, 5);
    EXPECT_EQ(opened.style, 4);
    EXPECT_EQ(opened.zRatio, 7.0);
    EXPECT_EQ(opened.angleY, -33);
    EXPECT_EQ(opened.angleX, 400);
    EXPECT_EQ(opened.distance, -6.25);
    EXPECT_EQ(opened.iterationSetting, 32);
    EXPECT_EQ(opened.bailoutSetting, 64);
    EXPECT_FALSE(opened.pointChosen);
    EXPECT_EQ(opened.current->map, saved.current->map);
    ASSERT_FALSE(SaveMapFile(opened, Path("b.grf")));
    // Saving the opened view must give the same bytes, so every field, padding included, survives
    // the round trip.
    EXPECT_EQ(Bytes(Path("a.grf")), Bytes(Path("b.grf")));

    // Opened in the Julia form, only "Mandelbrot" leads on, back to the region at offset 8.
    const FormButtons buttons = ButtonsOf(opened);
    EXPECT_FALSE(buttons.julia);
    EXPECT_TRUE(buttons.mandelbrot);
    const auto region = saved.current->savedRegion;
    SwitchToMandelbrot(opened);
    EXPECT_EQ(opened.current->mode, 0);
    EXPECT_EQ(opened.current->xMin, region[kSavedXMin]);
    EXPECT_EQ(opened.current->xMax, region[kSavedXMax]);
    EXPECT_EQ(opened.current->yMin, region[kSavedYMin]);
    EXPECT_EQ(opened.current->yMax, region[kSavedYMax]);
}

// The unity kind is saved with its own limits, and opening the file makes 64 and 16 the iteration
// and bailout settings.
TEST_F(MapFileTest, UnityFileBringsItsLimitsAsSettings)
{
    MapView view;
    NewFractal(view, 8, nullptr);
    RunFullComputation(view);
    ASSERT_FALSE(SaveMapFile(view, Path("u.grf")));
    MapView opened;
    ASSERT_FALSE(OpenMapFile(opened, Path("u.grf"), nullptr));
    EXPECT_EQ(opened.iterationSetting, 64);
    EXPECT_EQ(opened.bailoutSetting, 16);
}

// Saving with no fractal returns no error and writes no file.
TEST_F(MapFileTest, NothingIsSavedWithoutAFractal)
{
    MapView view;
    EXPECT_FALSE(SaveMapFile(view, Path("none.grf")));
    EXPECT_FALSE(fs::exists(Path("none.grf")));
}

TEST_F(MapFileTest, MalformedFilesAreRefusedAndTheViewIsKept)
{
    MapView good;
    NewFractal(good, 0, nullptr);
    good.iterationSetting = 32;
    RunFullComputation(good);
    // Each case spoils one field of a valid record. DecodeMapFile must return no record, and its
    // error must hold the common opening phrase and a word naming the field.
    const auto valid = EncodeMapFile(RecordOf(good));

    auto putInt = [](std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) { std::memcpy(&b[at], &v, 4); };
    auto putDouble = [](std::vector<std::uint8_t>& b, std::size_t at, double v) { std::memcpy(&b[at], &v, 8); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        const char* reason;
    } cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "je příliš krátký"},
        {"one byte short", [](auto& b) { b.pop_back(); }, "je příliš krátký"},
        {"width 401", [&](auto& b) { putInt(b, 0, 401); }, "400 × 400"},
        {"height -1", [&](auto& b) { putInt(b, 4, -1); }, "400 × 400"},
        {"height huge", [&](auto& b) { putInt(b, 4, 1 << 30); }, "400 × 400"},
        {"kind 9", [](auto& b) { b[162576] = 9; }, "druh"},
        {"kind 99", [](auto& b) { b[162576] = 99; }, "druh"},
        {"mode 2", [](auto& b) { b[48] = 2; }, "tvar"},
        {"precision 0", [&](auto& b) { putInt(b, 162544, 0); }, "přesnost"},
        {"precision 7", [&](auto& b) { putInt(b, 162544, 7); }, "přesnost"},
        {"xMin NaN", [&](auto& b) { putDouble(b, 72, nan); }, "oblast"},
        {"yMax infinite", [&](auto& b) { putDouble(b, 96, inf); }, "oblast"},
        {"dx NaN", [&](auto& b) { putDouble(b, 104, nan); }, "oblast"},
        {"saved region infinite", [&](auto& b) { putDouble(b, 32, -inf); }, "oblast"},
        {"Julia parameter NaN", [&](auto& b) { putDouble(b, 64, nan); }, "oblast"},
        {"no iterations", [&](auto& b) { putInt(b, 120, 0); }, "iterací"},
        {"Z ratio 0", [&](auto& b) { putDouble(b, 162552, 0.0); }, "osy Z"},
        {"Z ratio NaN", [&](auto& b) { putDouble(b, 162552, nan); }, "osy Z"},
        {"distance infinite", [&](auto& b) { putDouble(b, 162568, inf); }, "vzdálenost"},
        {"iterations beyond the limit", [&](auto& b) { putInt(b, 120, kMaxIterationLimit + 1); }, "iterací"},
        {"iterations 2e9", [&](auto& b) { putInt(b, 120, 2000000000); }, "iterací"},
        {"bailout 0", [&](auto& b) { putInt(b, 124, 0); }, "limit výpočtu"},
        {"bailout negative", [&](auto& b) { putInt(b, 124, -7); }, "limit výpočtu"},
        {"style 6", [&](auto& b) { putInt(b, 162548, 6); }, "styl"},
        {"style 99", [&](auto& b) { putInt(b, 162548, 99); }, "styl"},
        {"style negative", [&](auto& b) { putInt(b, 162548, -1); }, "styl"},
        {"Z ratio tiny", [&](auto& b) { putDouble(b, 162552, 1e-300); }, "osy Z"},
        {"Z ratio below 1", [&](auto& b) { putDouble(b, 162552, 0.999); }, "osy Z"},
        {"Z ratio above 10", [&](auto& b) { putDouble(b, 162552, 10.5); }, "osy Z"},
        {"distance far away", [&](auto& b) { putDouble(b, 162568, -1e6); }, "vzdálenost"},
        {"distance NaN", [&](auto& b) { putDouble(b, 162568, nan); }, "vzdálenost"},
    };
    for (const Case& c : cases) {
        auto bytes = valid;
        c.spoil(bytes);
        const MapFileDecode decoded = DecodeMapFile(bytes);
        EXPECT_FALSE(decoded.record) << c.what;
        EXPECT_NE(decoded.error.find("Soubor není platná fraktálová grafika"), std::string::npos) << c.what;
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.what << ": " << decoded.error;

        std::ofstream(Path("bad.grf"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        MapView view;
        NewFractal(view, 3, nullptr);
        view.current->map[5][5] = 42;
        view.style = 2;
        // The view's fractal pointer is kept, so the test can show that OpenMapFile did not
        // replace the fractal object on a refused file.
        const fractal* before = view.current.get();
        EXPECT_EQ(OpenMapFile(view, Path("bad.grf"), nullptr), decoded.error) << c.what;
        EXPECT_EQ(view.current.get(), before) << c.what;
        EXPECT_EQ(view.kind, 3);
        EXPECT_EQ(view.style, 2);
        EXPECT_EQ(view.current->map[5][5], 42);
    }
}

TEST_F(MapFileTest, WhatTheViewerAcceptsBesideItsOwnValues)
{
    MapView good;
    NewFractal(good, 0, nullptr);
    auto bytes = EncodeMapFile(RecordOf(good));
    // the extremes of what the viewer and the command line produce
    const std::int32_t style = 5, bailout = 1, iterations = kMaxIterationLimit;
    const double zRatio = 10.0, distance = -kMaxReliefDistance;
    std::memcpy(&bytes[162548], &style, 4);
    std::memcpy(&bytes[124], &bailout, 4);
    std::memcpy(&bytes[120], &iterations, 4);
    std::memcpy(&bytes[162552], &zRatio, 8);
    std::memcpy(&bytes[162568], &distance, 8);
    // A file longer than one record still decodes, because the bytes after the record are ignored.
    bytes.push_back(1);  // past one record
    const MapFileDecode decoded = DecodeMapFile(bytes);
    ASSERT_TRUE(decoded.record) << decoded.error;
    EXPECT_EQ(decoded.record->style, 5);
    EXPECT_EQ(decoded.record->bailout, 1);
    EXPECT_EQ(decoded.record->maxIter, kMaxIterationLimit);
    EXPECT_EQ(decoded.record->zRatio, 10.0);
    EXPECT_EQ(decoded.record->distance, -kMaxReliefDistance);
}

TEST_F(MapFileTest, UnreadableFileIsReported)
{
    MapView view;
    const auto error = OpenMapFile(view, Path("missing.grf"), nullptr);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("nepodařilo otevřít"), std::string::npos);
    // A failed open leaves the view without a fractal.
    EXPECT_EQ(view.kind, kNoFractal);
    NewFractal(view, 0, nullptr);
    const auto saveError = SaveMapFile(view, Path("no/such/dir/x.grf"));
    ASSERT_TRUE(saveError);
    EXPECT_NE(saveError->find("nepodařilo uložit"), std::string::npos);
}

TEST_F(MapFileTest, OnlyRegularFilesAreReadAndReplacedFilesKeepTheirPermissions)
{
    ASSERT_EQ(mkfifo(Path("pipe.grf").c_str(), 0600), 0);
    MapView view;
    // Opening a named pipe returns an error at once instead of waiting for a writer. A folder is
    // refused the same way.
    EXPECT_TRUE(OpenMapFile(view, Path("pipe.grf"), nullptr));  // does not wait for a writer
    EXPECT_TRUE(OpenMapFile(view, dir_.string(), nullptr));

    NewFractal(view, 0, nullptr);
    ASSERT_FALSE(SaveMapFile(view, Path("kept.grf")));
    // The mode becomes 0640, and replacing the file must keep it rather than use the mode a new
    // file would get.
    fs::permissions(Path("kept.grf"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(SaveMapFile(view, Path("kept.grf")));
    EXPECT_EQ(fs::status(Path("kept.grf")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Nothing of the replacing write is left beside the file, whatever its temporary's name.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    // Only the two files made here remain, so the replacing write left no temporary behind.
    EXPECT_EQ(names, (std::set<std::string>{"kept.grf", "pipe.grf"}));
}

}  // namespace
}  // namespace orbelin
