// What the viewer's writer must never replace, and what it keeps of a replaced file.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "view/bmp_writer.h"
#include "view/file_bytes.h"
#include "view/file_faults.h"
#include "view/map_file.h"
#include "view/mesh_writers.h"
#include "view/png_writer.h"
#include "view/staged_file.h"

namespace orbelin {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, named after the test and the process id so runs in
// parallel do not meet. SetUp deletes leftovers from an earlier run. TearDown clears any injected
// file fault before removing the folder, so a failed assertion cannot leave a fault active for the
// next test.
class FileSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("orbelin_file_safety_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        ClearFileFaults();
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Text(const std::string& name) const
    {
        const auto bytes = ReadFileBytes(Path(name), 1 << 20);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }
    // Counts every entry in the folder. The tests use it to show that no temporary file was left
    // beside the target.
    long Entries() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }
    fs::path dir_;
};

const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

// Every writer of the viewer goes through the same safeguards: the whole-file
// writer and its streaming form, and the formats built on them.
struct Writer {
    const char* name;
    std::function<std::optional<std::string>(const std::string& path)> write;
};

ReliefSolid SmallSolid()
{
    MapView view;
    NewFractal(view, 0, nullptr);
    return BuildReliefSolid(view, 6, 3.0);
}

// Built once as a static and shared by all tests. The mesh entry builds its solid anew on each
// write.
const std::vector<Writer>& Writers()
{
    static const std::vector<Writer> writers = {
        {"whole", [](const std::string& path) { return WriteFileBytesReason(path, kNew); }},
        {"streamed",
         [](const std::string& path) -> std::optional<std::string> {
             StagedFile file;
             if (auto reason = file.Open(path)) return reason;
             for (const std::uint8_t byte : kNew)
                 if (!file.Write(&byte, 1)) return file.Reason();
             return file.Commit();
         }},
        {"png",
         [](const std::string& path) { return WritePngReason(path, 3, 2, std::vector<std::uint32_t>(6, 0x123456)); }},
        {"bmp",
         [](const std::string& path) { return WriteBmpReason(path, 3, 2, std::vector<std::uint32_t>(6, 0x654321)); }},
        {"mesh", [](const std::string& path) { return WriteMeshFileReason(path, MeshFormat::Ply, SmallSolid()); }},
    };
    return writers;
}

// Each target here must be left as it is. Every writer has to return the target's own reason
// instead of replacing it.
TEST_F(FileSafety, TargetsThatMustNotBeReplacedAreRefusedWithTheirReason)
{
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_symlink("missing", dir_ / "dangling");
    // A link that points to itself cannot be resolved, so it counts as not leading to an existing
    // file, like the dangling one.
    fs::create_symlink("loop", dir_ / "loop");
    fs::create_symlink("pipe", dir_ / "to-pipe");
    Put("locked", "old");
    // The file's mode becomes 0440, so the owner cannot write to it even though the folder stays
    // writable.
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::group_read);
    Put("linked", "old");
    // Gives the file a second name. Replacing it by rename would detach that name, which is what
    // the expected reason says.
    fs::create_hard_link(dir_ / "linked", dir_ / "other-name");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // A path through /proc to the write end of a pipe lies outside the test folder. It must still
    // be seen as a target that is not a regular file.
    const std::string procPipe = "/proc/self/fd/" + std::to_string(fds[1]);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {Path("pipe"), "není to obyčejný soubor"},
        {Path("to-pipe"), "není to obyčejný soubor"},
        {procPipe, "není to obyčejný soubor"},
        {Path("dangling"), "odkaz nevede na existující soubor"},
        {Path("loop"), "odkaz nevede na existující soubor"},
        {Path("locked"), "soubor je chráněn proti zápisu"},
        {Path("linked"), "soubor má více pevných odkazů; nahrazením by se od nich oddělil"},
    };
    for (const Writer& w : Writers())
        for (const auto& c : cases) EXPECT_EQ(w.write(c.path), c.reason) << w.name << " " << c.path;
    ::close(fds[0]);
    ::close(fds[1]);

    MapView view;
    NewFractal(view, 0, nullptr);
    // SaveMapFile puts the same reason into a sentence that names the path.
    EXPECT_EQ(SaveMapFile(view, Path("dangling")),
              "Soubor " + Path("dangling") + " se nepodařilo uložit: odkaz nevede na existující soubor.");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir_ / "pipe")));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop"));
    EXPECT_EQ(Text("locked"), "old");
    EXPECT_EQ(Text("linked"), "old");
    EXPECT_EQ(fs::hard_link_count(dir_ / "linked"), 2u);
    // Seven entries: pipe, dangling, loop, to-pipe, locked, linked and other-name. No writer added
    // anything, not even a temporary.
    EXPECT_EQ(Entries(), 7);
}

// For each writer, a reference write first records the bytes that writer produces. The test then
// replaces an existing file and checks that owner, group and mode are kept. It also creates a
// fresh file under a known umask and writes names of 245 and 255 characters.
TEST_F(FileSafety, ReplacedFileKeepsOwnerGroupAndModeAndLongNamesCanBeWritten)
{
    for (const Writer& w : Writers()) {
        ASSERT_FALSE(w.write(Path("reference"))) << w.name;
        const std::string written = Text("reference");
        fs::remove(dir_ / "reference");

        Put("owned.grf", "old");
        // Only root may hand a file to another owner (65534 here). Other users keep their own ids,
        // and the check for equal ids still applies.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(Path("owned.grf").c_str(), 65534, 65534), 0);
        }
        ::chmod(Path("owned.grf").c_str(), 0604);
        struct stat before {};
        ASSERT_EQ(::stat(Path("owned.grf").c_str(), &before), 0);
        ASSERT_FALSE(w.write(Path("owned.grf"))) << w.name;
        struct stat after {};
        ASSERT_EQ(::stat(Path("owned.grf").c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid) << w.name;
        EXPECT_EQ(after.st_gid, before.st_gid) << w.name;
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits from st_mode.
        EXPECT_EQ(after.st_mode & 07777, 0604u) << w.name;
        EXPECT_EQ(Text("owned.grf"), written) << w.name;

        // a new file gets what the umask allows
        const mode_t mask = ::umask(022);
        ASSERT_FALSE(w.write(Path("fresh"))) << w.name;
        ::umask(mask);
        EXPECT_EQ(fs::status(dir_ / "fresh").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read)
            << w.name;

        // 255 characters is the longest name that common Linux file systems accept. A temporary
        // file beside such a target therefore cannot be named by adding a suffix to the target's
        // name.
        for (const std::size_t length : {245u, 255u}) {
            const std::string name(length, 'g');
            ASSERT_FALSE(w.write(Path(name))) << w.name << " " << length;
            // Puts different bytes into the file first, so the next write replaces an existing
            // file rather than creating one.
            ASSERT_TRUE(WriteFileBytes(Path(name), {'b'})) << length;
            ASSERT_FALSE(w.write(Path(name))) << w.name << " " << length;
            EXPECT_EQ(Text(name), written) << w.name;
        }
        // Four entries: owned.grf, fresh and the two long names. The reference file was removed
        // earlier.
        EXPECT_EQ(Entries(), 4) << w.name;
        // Each writer starts again in an empty folder, since every writer's checks count the
        // folder's entries.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
}

// Each failing step is tried once more and then reported; the old content
// stays and no temporary file is left.  A folder that cannot be synced comes
// after the new content is in place.
TEST_F(FileSafety, FailingStepsAreReportedAndKeepTheOldFile)
{
    // SyncFolder is the only case where the new content stays, because the rename has already
    // happened when the folder sync fails. Error 9999 has no text of its own and is reported with
    // its code.
    const struct {
        FileOperation operation;
        int error;
        const char* reason;
        const char* content;
    } cases[] = {
        {FileOperation::CreateTemporary, EACCES, "přístup odepřen", "old"},
        {FileOperation::Write, ENOSPC, "na disku není dost místa", "old"},
        {FileOperation::Sync, EIO, "chyba vstupu nebo výstupu", "old"},
        {FileOperation::Rename, EROFS, "disk je pouze pro čtení", "old"},
        {FileOperation::SyncFolder, EIO, "chyba vstupu nebo výstupu", "new"},
        {FileOperation::Write, 9999, "chyba systému (kód 9999)", "old"},
    };
    for (const Writer& w : Writers()) {
        for (const auto& c : cases) {
            Put("x.grf", "old");
            // The fault stays active until ClearFileFaults is called, so the one retry fails as
            // well and the reason is reported.
            SetFileFault(c.operation, c.error);
            EXPECT_EQ(w.write(Path("x.grf")), c.reason) << w.name << " " << c.error;
            ClearFileFaults();
            // Each writer produces different bytes, so the SyncFolder case only checks that the
            // old content is gone.
            if (c.content == std::string("old"))
                EXPECT_EQ(Text("x.grf"), "old") << w.name << " " << c.error;
            else
                EXPECT_NE(Text("x.grf"), "old") << w.name << " " << c.error;
            // Only x.grf remains, so the temporary was removed after the failure.
            EXPECT_EQ(Entries(), 1) << w.name << " " << c.error;
        }
    }
    MapView view;
    NewFractal(view, 0, nullptr);
    // This fault is not cleared here. TearDown clears it after SaveMapFile has reported it in its
    // sentence.
    SetFileFault(FileOperation::Write, ENOSPC);
    EXPECT_EQ(SaveMapFile(view, Path("x.grf")),
              "Soubor " + Path("x.grf") + " se nepodařilo uložit: na disku není dost místa.");
    EXPECT_EQ(Text("x.grf"), "old");
}

// A long streamed write: a program killed half-way leaves nothing behind, and
// a target that changed meanwhile is looked at again before it is replaced.
TEST_F(FileSafety, StreamedFileLeavesNothingWhenKilledAndChecksTheTargetAgain)
{
    Put("x.png", "old");
    // The child kills itself with SIGKILL while the staged file is still open, so no destructor or
    // cleanup code runs in it. Exit code 3 marks a failed Open or Write, and 4 means the signal
    // did not end it. Either code makes the WIFSIGNALED check fail.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        StagedFile file;
        if (file.Open(Path("x.png")) || !file.Write("partial", 7)) ::_exit(3);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Text("x.png"), "old");
    // The folder still holds only x.png after the kill, so the partly written data left no entry
    // of its own.
    EXPECT_EQ(Entries(), 1);

    // Each change is made after Open and Write but before Commit. Commit must look at the target
    // again and refuse it, not rely on what Open found.
    const struct {
        const char* what;
        std::function<void(const std::string& path)> change;
        const char* reason;
    } cases[] = {
        {"pipe",
         [](const std::string& path) {
             fs::remove(path);
             ::mkfifo(path.c_str(), 0600);
         },
         "není to obyčejný soubor"},
        {"locked", [](const std::string& path) { ::chmod(path.c_str(), 0444); }, "soubor je chráněn proti zápisu"},
        {"linked", [this](const std::string& path) { fs::create_hard_link(path, dir_ / "other-name"); },
         "soubor má více pevných odkazů; nahrazením by se od nich oddělil"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Put("x.png", "old");
        StagedFile file;
        ASSERT_FALSE(file.Open(Path("x.png"))) << c.what;
        ASSERT_TRUE(file.Write("new", 3)) << c.what;
        c.change(Path("x.png"));
        EXPECT_EQ(file.Commit(), c.reason) << c.what;
        // Refused marks the commit as refused by the checks on the target.
        EXPECT_TRUE(file.Refused()) << c.what;
        EXPECT_NE(Text("x.png"), "new") << c.what;
        // In the linked case the second name added during the change stays beside x.png.
        EXPECT_EQ(Entries(), c.what == std::string("linked") ? 2 : 1) << c.what;
    }
}

// EPERM shares the text of EACCES, and EDQUOT shares the text of ENOSPC. Any code without an entry
// gets a generic text that includes its number.
TEST(SystemErrorTexts, EachErrorHasItsCzechText)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "soubor nebo složka neexistuje"},
        {EACCES, "přístup odepřen"},
        {EPERM, "přístup odepřen"},
        {EROFS, "disk je pouze pro čtení"},
        {ENOSPC, "na disku není dost místa"},
        {EDQUOT, "na disku není dost místa"},
        {EISDIR, "je to složka, ne soubor"},
        {ENOTDIR, "část cesty není složka"},
        {ENAMETOOLONG, "název souboru je příliš dlouhý"},
        {EIO, "chyba vstupu nebo výstupu"},
        {9999, "chyba systému (kód 9999)"},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
}

}  // namespace
}  // namespace orbelin
