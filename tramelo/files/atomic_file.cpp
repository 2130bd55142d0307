#include "files/atomic_file.h"

#include "files/file_faults.h"
#include "files/system_error_text.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tramelo {

namespace {

// Ctrl+C or a hang-up in the middle of a write would leave the temporary file
// behind: those signals wait until the file is in place (or gone again) and
// end the program right after.
class TSignalsHeld {
public:
    TSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    TSignalsHeld(const TSignalsHeld&) = delete;
    TSignalsHeld& operator=(const TSignalsHeld&) = delete;

private:
    sigset_t before_;
};
TWriteResult Refusal(const std::string& path, const std::string& reason)
{
    return {false, "Soubor \"" + path + "\" nelze zapsat: " + reason};
}

TWriteResult Failure(const std::string& path, int err) { return Refusal(path, SystemErrorText(err)); }

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The operation's own error, or the one a test injected in its place.
int Injected(TFileOperation operation)
{
    const int fault = FileFault(operation);
    if (fault != 0) errno = fault;
    return fault;
}

std::string FolderOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// Where the new content goes and what the replaced file asks of it.
struct TTarget {
    std::string Path;  // the file itself, a link followed
    bool Exists = false;
    struct stat Old {};
    std::string Refused;  // Czech reason when it must not be replaced
};

TTarget Resolve(const std::string& path)
{
    TTarget t;
    t.Path = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) return t;  // a new file (or a folder error the create reports)
    if (S_ISLNK(link.st_mode)) {
        // A link is followed to the file it names: renaming onto the link itself
        // would replace the link by a copy.  A link that leads nowhere (or in a
        // circle) is never replaced.
        char real[PATH_MAX];
        if (::stat(path.c_str(), &t.Old) != 0) {
            t.Refused = "odkaz nevede na existující soubor.";
            return t;
        }
        // a pipe or device behind the link has no path of its own
        if (S_ISREG(t.Old.st_mode) && !::realpath(path.c_str(), real)) {
            t.Refused = "odkaz nevede na existující soubor.";
            return t;
        }
        if (S_ISREG(t.Old.st_mode)) t.Path = real;
    } else {
        t.Old = link;
    }
    t.Exists = true;
    if (!S_ISREG(t.Old.st_mode))
        t.Refused = "není to obyčejný soubor.";
    else if ((t.Old.st_mode & 0222) == 0 || ::access(t.Path.c_str(), W_OK) != 0)
        t.Refused = "soubor je chráněn proti zápisu.";
    // Renaming over one name of a file with several would part it from the
    // others, which would keep the old content without a word.
    else if (t.Old.st_nlink > 1)
        t.Refused = "soubor má více pevných odkazů; nahrazením by se od nich oddělil.";
    return t;
}

// A rename is only lasting once the folder that holds the new name is on disk.
int SyncFolder(const std::string& folder)
{
    if (Injected(TFileOperation::SyncFolder)) return errno;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;  // a folder we may write into but not read: nothing more we can do
    int err = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    // file systems without folder syncing have nothing to sync
    if (err == EINVAL || err == EROFS) err = 0;
    return err;
}
}  // namespace

int WriteAllBytes(int fd, const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 ? EIO : errno;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

TWriteResult WriteFileAtomically(const std::string& path, const std::string& content)
{
    return WriteFileAtomically(path, [&](int fd) { return WriteAllBytes(fd, content.data(), content.size()); });
}

TWriteResult WriteFileAtomically(const std::string& path, const std::function<int(int fd)>& write)
{
    const TSignalsHeld held;
    const TTarget target = Resolve(path);
    if (!target.Refused.empty()) return Refusal(path, target.Refused);
    const std::string folder = FolderOf(target.Path);
    // A short name of our own beside the target: a target name of 255 bytes
    // leaves no room for a suffix.
    std::string name = (folder == "/" ? std::string() : folder) + "/.tramelo-XXXXXX";
    const int fd = Injected(TFileOperation::CreateTemporary) ? -1 : ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return Failure(path, errno);
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(name.c_str());
        return Failure(path, err);
    };
    if (Injected(TFileOperation::Write)) return abandon(errno);
    if (const int err = write(fd)) return abandon(err);
    // The replaced file keeps its owner and group where we may give them, and
    // its permissions; a new file gets what the user's umask allows.
    if (target.Exists) {
        if (::fchown(fd, target.Old.st_uid, target.Old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), target.Old.st_gid);
        ::fchmod(fd, target.Old.st_mode & 07777);
    } else {
        ::fchmod(fd, 0666 & ~CurrentUmask());
    }
    if (Injected(TFileOperation::Sync) || ::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(name.c_str());
        return Failure(path, err);
    }
    if (Injected(TFileOperation::Rename) || std::rename(name.c_str(), target.Path.c_str()) != 0) {
        const int err = errno;
        ::unlink(name.c_str());
        return Failure(path, err);
    }
    if (const int err = SyncFolder(folder)) return Failure(path, err);
    return {};
}

}  // namespace tramelo
