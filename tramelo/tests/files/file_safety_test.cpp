// What the writers must never replace, and what they keep of a replaced file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "files/atomic_file.h"
#include "files/file_faults.h"
#include "files/fractint_export.h"
#include "files/system_error_text.h"
#include "read_file.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {

// Each test uses a folder named after the test and the process id, so tests and concurrent runs
// never share one. Any leftover from an earlier run is removed before the folder is created again.
class FileSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("tramelo_file_safety_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // Injected faults are cleared here as well, so a test stopped by a failing ASSERT cannot
        // pass its fault on to the next test.
        ClearFileFaults();
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Counts the folder's direct entries, which shows whether a write left a temporary file
    // behind.
    long Entries() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }
    fs::path dir_;
};

TEST_F(FileSafety, TargetsThatAreNoRegularFileOrLeadNowhereAreNeverReplaced)
{
    // Four targets are not regular files: a FIFO, a link to it, a folder, and a /proc/self/fd
    // entry naming the write end of an unnamed pipe. "dangling" and "loop" are links that resolve
    // to nothing, the second because it points to its own name.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_symlink("missing", dir_ / "dangling");
    fs::create_symlink("loop", dir_ / "loop");
    fs::create_symlink("pipe", dir_ / "to-pipe");
    fs::create_directory(dir_ / "folder");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string procPipe = "/proc/self/fd/" + std::to_string(fds[1]);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {Path("pipe"), "není to obyčejný soubor."},
        {Path("to-pipe"), "není to obyčejný soubor."},
        {Path("folder"), "není to obyčejný soubor."},
        {procPipe, "není to obyčejný soubor."},
        {Path("dangling"), "odkaz nevede na existující soubor."},
        {Path("loop"), "odkaz nevede na existující soubor."},
    };
    for (const auto& c : cases) {
        const TWriteResult r = WriteFileAtomically(c.path, "new");
        EXPECT_FALSE(r.ok) << c.path;
        // Every refusal names the path as given and ends with the Czech reason.
        EXPECT_EQ(r.error, "Soubor \"" + c.path + "\" nelze zapsat: " + c.reason) << c.path;
    }
    ::close(fds[0]);
    ::close(fds[1]);
    // symlink_status looks at the entry itself, so this confirms the FIFO was not turned into a
    // regular file. The checks after it confirm the links remain links and their missing target
    // was not created.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir_ / "pipe")));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "to-pipe"));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
    // Five entries remain, pipe, dangling, loop, to-pipe and folder, with no temporary file among
    // them.
    EXPECT_EQ(Entries(), 5);
}

TEST_F(FileSafety, WriteProtectedFilesAndFilesWithSeveralLinksAreRefused)
{
    Put("locked.trm", "old");
    // Only read permission is left, for owner, group and others.
    fs::permissions(dir_ / "locked.trm", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Put("linked.trm", "old");
    // linked.trm and other-name.trm now share one file with a link count of 2, and each name is
    // refused with the same reason.
    fs::create_hard_link(dir_ / "linked.trm", dir_ / "other-name.trm");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"locked.trm", "soubor je chráněn proti zápisu."},
        {"linked.trm", "soubor má více pevných odkazů; nahrazením by se od nich oddělil."},
        {"other-name.trm", "soubor má více pevných odkazů; nahrazením by se od nich oddělil."},
    };
    for (const auto& c : cases) {
        const TWriteResult r = WriteFileAtomically(Path(c.name), "new");
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.error, "Soubor \"" + Path(c.name) + "\" nelze zapsat: " + c.reason);
        EXPECT_EQ(ReadFileBytes(dir_ / c.name), "old") << c.name;
    }
    // The refusal left the pair linked.
    EXPECT_EQ(fs::hard_link_count(dir_ / "linked.trm"), 2u);
    EXPECT_EQ(Entries(), 3);
}

TEST_F(FileSafety, ReplacedFileKeepsOwnerGroupAndModeAndLongNamesCanBeWritten)
{
    Put("owned.trm", "old");
    // Filed by stat only after the owner and mode have been set.
    struct stat before {};
    // The superuser can give the file away; anyone else keeps his own.
    if (::geteuid() == 0) {
        // As superuser the file is handed to user and group 65534, so the check shows the owner is
        // carried over rather than being the writer's own.
        ASSERT_EQ(::chown(Path("owned.trm").c_str(), 65534, 65534), 0);
    }
    ::chmod(Path("owned.trm").c_str(), 0640);
    // The chmod result is not checked; stat records the mode actually in place, which must equal
    // 0640 after the write.
    ASSERT_EQ(::stat(Path("owned.trm").c_str(), &before), 0);
    ASSERT_TRUE(WriteFileAtomically(Path("owned.trm"), "new").ok);
    struct stat after {};
    ASSERT_EQ(::stat(Path("owned.trm").c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // The mask keeps the permission, setuid, setgid and sticky bits and leaves the file type bits
    // out.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    // A new inode shows the content was written to another file that then took the old name.
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
    EXPECT_EQ(ReadFileBytes(dir_ / "owned.trm"), "new");

    // Names of 245 and 255 characters are each written twice, so replacing a file with a long name
    // must succeed as well as creating it.
    for (const std::size_t length : {245u, 255u}) {
        const std::string name(length, 'n');
        ASSERT_TRUE(WriteFileAtomically(Path(name), "a").ok) << length;
        ASSERT_TRUE(WriteFileAtomically(Path(name), "b").ok) << length;
        EXPECT_EQ(ReadFileBytes(dir_ / name), "b");
    }
    // owned.trm and the two long names, and nothing else.
    EXPECT_EQ(Entries(), 3);
}

// Every failing step of a write reports the system's reason and leaves the
// old content and no temporary file behind; only a folder that cannot be
// synced comes after the new content is in place.
TEST_F(FileSafety, FailingStepsAreReportedAndKeepTheOldFile)
{
    // Each case makes one step fail with one errno; code 9999 matches no known error.
    const struct {
        TFileOperation operation;
        int error;
        const char* expectedContent;
    } cases[] = {
        {TFileOperation::CreateTemporary, EMFILE, "old"}, {TFileOperation::Write, ENOSPC, "old"},
        {TFileOperation::Write, EDQUOT, "old"},           {TFileOperation::Sync, EIO, "old"},
        {TFileOperation::Rename, EXDEV, "old"},           {TFileOperation::Rename, EROFS, "old"},
        {TFileOperation::SyncFolder, EIO, "new"},         {TFileOperation::Sync, 9999, "old"},
    };
    for (const auto& c : cases) {
        // The old content is put back each round, since the SyncFolder case leaves "new" behind.
        Put("doc.trm", "old");
        SetFileFault(c.operation, c.error);
        const TWriteResult r = WriteFileAtomically(Path("doc.trm"), "new");
        // Cleared straight after the write so that no later file call in the test is affected.
        ClearFileFaults();
        EXPECT_FALSE(r.ok) << c.error;
        // The reason is SystemErrorText of the injected code, whichever step failed.
        EXPECT_EQ(r.error, "Soubor \"" + Path("doc.trm") + "\" nelze zapsat: " + SystemErrorText(c.error));
        EXPECT_EQ(ReadFileBytes(dir_ / "doc.trm"), c.expectedContent) << c.error;
        // Only doc.trm remains, whether the failure came before or after the rename.
        EXPECT_EQ(Entries(), 1) << c.error;
    }
}

// Some errors share a text: EACCES and EPERM, ENOSPC and EDQUOT, EMFILE and ENFILE. Unknown codes,
// 0 included, give a general text with the number.
TEST(SystemErrorTexts, EachErrorHasItsCzechText)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "soubor nebo složka neexistuje."},
        {EACCES, "přístup odepřen."},
        {EPERM, "přístup odepřen."},
        {EROFS, "disk je pouze pro čtení."},
        {ENOSPC, "na disku není dost místa."},
        {EDQUOT, "na disku není dost místa."},
        {EISDIR, "je to složka, ne soubor."},
        {ENOTDIR, "část cesty není složka."},
        {ENAMETOOLONG, "název souboru je příliš dlouhý."},
        {EXDEV, "soubor nelze přesunout na jiný disk."},
        {EIO, "chyba vstupu nebo výstupu."},
        {EMFILE, "je otevřeno příliš mnoho souborů."},
        {ENFILE, "je otevřeno příliš mnoho souborů."},
        {9999, "chyba systému (kód 9999)."},
        {0, "chyba systému (kód 0)."},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
}

// WriteFractIntEntry opens the existing file for reading before writing; when that is refused it
// reports "nelze otevřít" and writes nothing.
TEST_F(FileSafety, UnreadableExportTargetIsReportedAndKept)
{
    Put("lib.ifs", "a {\r\n1 0 0 1 0 0 1\r\n}\r\n");
    TScene scene;
    scene.EntityCount = 2;
    SetFileFault(TFileOperation::OpenForReading, EACCES);
    const TWriteResult r = WriteFractIntEntry(Path("lib.ifs"), "b", scene);
    ClearFileFaults();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Soubor \"" + Path("lib.ifs") + "\" nelze otevřít: přístup odepřen.");
    // Entry "a" is still there byte for byte, CRLF line ends included.
    EXPECT_EQ(ReadFileBytes(dir_ / "lib.ifs"), "a {\r\n1 0 0 1 0 0 1\r\n}\r\n");
}

}  // namespace
