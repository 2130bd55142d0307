#include "files/atomic_file.h"

#include "files/system_error_text.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tramelo {

namespace {
TWriteResult Failure(const std::string& path, int err)
{
    return {false, "Soubor \"" + path + "\" nelze zapsat: " + SystemErrorText(err)};
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A link is followed to the file it names: renaming onto the link itself would
// replace the link by a copy and leave the real file without the new content.
std::string RealTarget(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : target.string();
}
}  // namespace

TWriteResult WriteFileAtomically(const std::string& path, const std::string& content)
{
    const std::string target = RealTarget(path);
    const std::string temp = target + ".tmp-XXXXXX";
    std::string name = temp;
    const int fd = mkstemp(name.data());
    if (fd < 0) return Failure(path, errno);
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(name.c_str());
            return Failure(path, err);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    const int syncError = ::fsync(fd) != 0 ? errno : 0;
    const int closeError = ::close(fd) != 0 ? errno : 0;
    if (syncError != 0 || closeError != 0) {
        ::unlink(name.c_str());
        return Failure(path, syncError != 0 ? syncError : closeError);
    }
    // keep the permissions of the file being replaced; a new file gets what
    // the user's umask allows, as any newly created file would
    struct stat old {};
    ::chmod(name.c_str(), ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~CurrentUmask()));
    if (std::rename(name.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(name.c_str());
        return Failure(path, err);
    }
    return {};
}

}  // namespace tramelo
