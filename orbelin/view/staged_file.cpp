#include "view/staged_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "view/file_bytes.h"
#include "view/file_faults.h"
#include "view/signals_held.h"

namespace orbelin {

namespace {

// The operation's own error, or the one a test injected in its place.
bool Injected(FileOperation operation)
{
    const int fault = FileFault(operation);
    if (fault != 0) errno = fault;
    return fault != 0;
}

std::string FolderOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string Within(const std::string& folder, const std::string& name)
{
    return (folder == "/" ? std::string() : folder) + "/" + name;
}

struct Target {
    std::string path;  // the file itself, a link followed
    bool exists = false;
    struct stat old {};
    std::string refused;
};

Target Resolve(const std::string& path)
{
    Target t;
    t.path = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) return t;
    if (S_ISLNK(link.st_mode)) {
        // Followed to the file it names: renaming onto the link itself would
        // replace the link by a copy.  A link that leads nowhere is left alone.
        char real[PATH_MAX];
        if (::stat(path.c_str(), &t.old) != 0) {
            t.refused = "odkaz nevede na existující soubor";
            return t;
        }
        // a pipe or device behind the link has no path of its own
        if (S_ISREG(t.old.st_mode) && !::realpath(path.c_str(), real)) {
            t.refused = "odkaz nevede na existující soubor";
            return t;
        }
        if (S_ISREG(t.old.st_mode)) t.path = real;
    } else {
        t.old = link;
    }
    t.exists = true;
    if (!S_ISREG(t.old.st_mode))
        t.refused = "není to obyčejný soubor";
    else if ((t.old.st_mode & 0222) == 0 || ::access(t.path.c_str(), W_OK) != 0)
        t.refused = "soubor je chráněn proti zápisu";
    // Renaming over one name of a file with several would part it from the others.
    else if (t.old.st_nlink > 1)
        t.refused = "soubor má více pevných odkazů; nahrazením by se od nich oddělil";
    return t;
}

// A rename lasts only once the folder holding the new name is on disk.
int SyncFolder(const std::string& folder)
{
    if (Injected(FileOperation::SyncFolder)) return errno;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    if (error == EINVAL || error == EROFS) error = 0;  // nothing to sync there
    return error;
}

// The name through which an open file without a name of its own can be linked.
std::string ProcName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Six letters or digits for a temporary name; a name already taken is simply
// tried again with others.
std::string RandomSuffix()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[6];
    if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof raw)) {
        static std::atomic<std::uint64_t> counter{0};
        std::uint64_t mix = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            (static_cast<std::uint64_t>(::getpid()) << 24) ^
                            (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
        for (unsigned char& c : raw) {
            c = static_cast<unsigned char>(mix);
            mix = mix >> 8 | mix << 56;
        }
    }
    std::string suffix;
    for (const unsigned char c : raw) suffix += kLetters[c % 62];
    return suffix;
}

}  // namespace

StagedFile::~StagedFile() { Abandon(); }

bool StagedFile::Fail(int error)
{
    reason_ = SystemErrorText(error);
    Abandon();
    return false;
}

void StagedFile::Abandon()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!named_.empty()) {
        ::unlink(named_.c_str());
        named_.clear();
    }
}

std::optional<std::string> StagedFile::Open(const std::string& path)
{
    Abandon();
    reason_.clear();
    refused_ = false;
    const Target target = Resolve(path);
    if (!target.refused.empty()) {
        refused_ = true;
        reason_ = target.refused;
        return reason_;
    }
    path_ = path;
    folder_ = FolderOf(target.path);
    if (Injected(FileOperation::CreateTemporary)) {
        Fail(errno);
        return reason_;
    }
    // A file without a name in the target's folder: a program killed while
    // writing leaves nothing behind.  A new file gets what the umask allows.
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0 && ::access(ProcName(fd_).c_str(), F_OK) != 0) {
        ::close(fd_);  // it could never be given a name
        fd_ = -1;
    }
    if (fd_ < 0) {
        // File systems without such files: a short name of our own beside
        // the target, created exclusively (a target name of 255 bytes leaves
        // no room for a suffix, and nothing already there is opened).
        named_ = Within(folder_, ".orbelin-XXXXXX");
        fd_ = ::mkostemp(named_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            named_.clear();
            Fail(errno);
            return reason_;
        }
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    return std::nullopt;
}

bool StagedFile::Write(const void* data, std::size_t size)
{
    if (fd_ < 0) {
        if (reason_.empty()) reason_ = SystemErrorText(EBADF);
        return false;
    }
    if (Injected(FileOperation::Write)) return Fail(errno);
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail(n == 0 ? EIO : errno);
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> StagedFile::Commit()
{
    if (fd_ < 0) {
        if (reason_.empty()) reason_ = SystemErrorText(EBADF);
        return reason_;
    }
    // Looked at again: a long write gives the target time to change.
    const Target target = Resolve(path_);
    if (!target.refused.empty()) {
        Abandon();
        refused_ = true;
        reason_ = target.refused;
        return reason_;
    }
    // The replaced file keeps its owner and group where we may give them,
    // and its permissions.
    if (target.exists) {
        if (::fchown(fd_, target.old.st_uid, target.old.st_gid) != 0)
            (void)::fchown(fd_, static_cast<uid_t>(-1), target.old.st_gid);
        ::fchmod(fd_, target.old.st_mode & 07777);
    }
    if (Injected(FileOperation::Sync) || ::fsync(fd_) != 0) {
        Fail(errno);
        return reason_;
    }
    const SignalsHeld held;
    for (int attempt = 0; named_.empty(); ++attempt) {
        const std::string name = Within(folder_, ".orbelin-" + RandomSuffix());
        if (::linkat(AT_FDCWD, ProcName(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            named_ = name;
        else if (errno != EEXIST || attempt == 100) {
            Fail(errno);
            return reason_;
        }
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        Fail(errno);
        return reason_;
    }
    if (Injected(FileOperation::Rename) || std::rename(named_.c_str(), target.path.c_str()) != 0) {
        Fail(errno);
        return reason_;
    }
    named_.clear();
    if (const int error = SyncFolder(FolderOf(target.path)); error != 0) {
        reason_ = SystemErrorText(error);
        return reason_;
    }
    return std::nullopt;
}

}  // namespace orbelin
