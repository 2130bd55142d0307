#include "view/file_bytes.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

#include "view/file_faults.h"

namespace orbelin {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    // A folder reads as nothing and a pipe or device may never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(maxBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string SystemErrorText(int error)
{
    switch (error) {
    case ENOENT: return "soubor nebo složka neexistuje";
    case EACCES:
    case EPERM: return "přístup odepřen";
    case EROFS: return "disk je pouze pro čtení";
    case ENOSPC:
    case EDQUOT: return "na disku není dost místa";
    case EISDIR: return "je to složka, ne soubor";
    case ENOTDIR: return "část cesty není složka";
    case ENAMETOOLONG: return "název souboru je příliš dlouhý";
    case EIO: return "chyba vstupu nebo výstupu";
    default: break;
    }
    return "chyba systému (kód " + std::to_string(error) + ")";
}

namespace {

// Ctrl+C or a hang-up in the middle of a write would leave the temporary file
// behind: those signals wait until the file is in place (or gone again) and
// end the program right after.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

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
    if (!S_ISREG(t.old.st_mode)) t.refused = "není to obyčejný soubor";
    else if ((t.old.st_mode & 0222) == 0 || ::access(t.path.c_str(), W_OK) != 0)
        t.refused = "soubor je chráněn proti zápisu";
    // Renaming over one name of a file with several would part it from the others.
    else if (t.old.st_nlink > 1)
        t.refused = "soubor má více pevných odkazů; nahrazením by se od nich oddělil";
    return t;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    if (Injected(FileOperation::Write)) return false;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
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

// 0 or the error number.
int WriteOnce(const Target& target, const std::vector<std::uint8_t>& bytes)
{
    const std::string folder = FolderOf(target.path);
    // A short name of our own beside the target, created exclusively: a name
    // of 255 bytes leaves no room for a suffix, and nothing already there is
    // opened or followed.
    std::string name = (folder == "/" ? std::string() : folder) + "/.orbelin-XXXXXX";
    const int fd = Injected(FileOperation::CreateTemporary) ? -1 : ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(name.c_str());
        return error;
    };
    if (!WriteAll(fd, bytes)) return abandon(errno);
    // The replaced file keeps its owner and group where we may give them, and
    // its permissions; a new file gets what the umask allows.
    if (target.exists) {
        if (::fchown(fd, target.old.st_uid, target.old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), target.old.st_gid);
        ::fchmod(fd, target.old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (Injected(FileOperation::Sync) || ::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        return error;
    }
    if (Injected(FileOperation::Rename) || std::rename(name.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        return error;
    }
    return SyncFolder(folder);
}
}  // namespace

std::optional<std::string> WriteFileBytesReason(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const SignalsHeld held;
    const Target target = Resolve(path);
    if (!target.refused.empty()) return target.refused;
    int error = WriteOnce(target, bytes);
    if (error != 0) error = WriteOnce(target, bytes);
    if (error != 0) return SystemErrorText(error);
    return std::nullopt;
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return !WriteFileBytesReason(path, bytes);
}

}  // namespace orbelin
