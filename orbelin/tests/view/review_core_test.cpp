/*
 * Tests that saving a map file or a settings file writes through a symbolic link to the file it
 * names and keeps the link, and that saving leaves alone any file already lying beside the target
 * under the .tmp or .tmp~ suffix, whether a plain file or a link elsewhere. Each test works in its
 * own folder under the temp directory, named with the process id, builds a small fractal view and
 * saves it. It then compares the bytes on disk with the encoder's output and removes the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "view/file_bytes.h"
#include "view/map_file.h"
#include "view/map_file_record.h"
#include "view/settings_record.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened reads as an empty vector, so a
// missing file fails the comparison instead of stopping the run.
std::vector<std::uint8_t> Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saving through a link must reach the file the link names, as writing the
// file in place would: replacing the link by a copy leaves the real file old.
TEST(ReviewFiles, SavingThroughALinkUpdatesTheLinkedFile)
{
    const fs::path dir = fs::temp_directory_path() / ("orbelin_review_link_" + std::to_string(::getpid()));
    fs::create_directories(dir / "maps");
    MapView view;
    NewFractal(view, 0, nullptr);
    view.iterationSetting = 32;
    RunFullComputation(view);
    SettingsRecord settings;
    settings.panStep = 4;

    struct Case {
        const char* what;
        std::function<bool(const std::string&)> save;
        std::vector<std::uint8_t> expected;
    };
    const auto settingsBytes = EncodeSettings(settings);
    // SaveMapFile reports success with a false value, hence the negation, while WriteSettingsFile
    // returns true on success; the settings bytes are copied into a vector so both cases compare
    // against the same type.
    const Case cases[] = {
        {"map file", [&](const std::string& p) { return !SaveMapFile(view, p); }, EncodeMapFile(RecordOf(view))},
        {"settings file",
         [&](const std::string& p) { return WriteSettingsFile(p, settings); },
         {settingsBytes.begin(), settingsBytes.end()}},
    };
    for (const Case& c : cases) {
        const fs::path target = dir / "maps" / "real";
        const fs::path link = dir / "link";
        std::ofstream(target, std::ios::binary) << "old";
        // The link holds the relative path maps/real, so the save must resolve it against the
        // link's own folder, not the working directory.
        fs::create_symlink(fs::path("maps") / "real", link);

        ASSERT_TRUE(c.save(link.string())) << c.what;
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_EQ(Contents(target), c.expected) << c.what;

        // Both are removed so the next case can create them again; create_symlink throws when the
        // link already exists.
        fs::remove(link);
        fs::remove(target);
    }
    fs::remove_all(dir);
}

// The file is written beside its target under a name of its own: whatever
// already lies beside it (a file, or a link to some other file) is left alone.
TEST(ReviewFiles, SavingLeavesFilesBesideTheTargetAlone)
{
    const fs::path dir = fs::temp_directory_path() / ("orbelin_review_beside_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    MapView view;
    NewFractal(view, 0, nullptr);
    const fs::path map = dir / "x.grf";
    const fs::path victim = dir / "victim";
    for (const bool asLink : {false, true}) {
        for (const char* suffix : {".tmp~", ".tmp"}) {
            const fs::path beside = map.string() + suffix;
            if (asLink) {
                std::ofstream(victim, std::ios::binary) << "victim";
                fs::create_symlink(victim, beside);
            } else {
                std::ofstream(beside, std::ios::binary) << "beside";
            }
        }
        ASSERT_FALSE(SaveMapFile(view, map.string()));
        EXPECT_EQ(Contents(map), EncodeMapFile(RecordOf(view)));
        for (const char* suffix : {".tmp~", ".tmp"}) {
            const fs::path beside = map.string() + suffix;
            if (asLink) {
                EXPECT_TRUE(fs::is_symlink(beside)) << suffix;
                EXPECT_EQ(Contents(victim), (std::vector<std::uint8_t>{'v', 'i', 'c', 't', 'i', 'm'})) << suffix;
            } else {
                EXPECT_EQ(Contents(beside), (std::vector<std::uint8_t>{'b', 'e', 's', 'i', 'd', 'e'})) << suffix;
            }
            fs::remove(beside);
        }
    }
    // Only the map and the victim remain: every beside file was removed above, so any further
    // entry would be a temporary file the save left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // x.grf and victim
    fs::remove_all(dir);
}

}  // namespace
}  // namespace orbelin
