#include "view/file_bytes.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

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

namespace {
namespace fs = std::filesystem;

// A link is followed to the file it names: renaming onto the link itself would
// replace the link by a copy and leave the real file as it was.
std::string RealTarget(const std::string& path)
{
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const fs::path target = fs::weakly_canonical(path, error);
    return error ? path : target.string();
}

// A temporary file of our own beside the target: O_EXCL never opens a file
// or follows a link that is already there.
int CreateTemporary(const std::string& path, std::string& name)
{
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteOnce(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::string temporary;
    const int fd = CreateTemporary(path, temporary);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes);
    if (::close(fd) != 0 || !written) {
        std::remove(temporary.c_str());
        return false;
    }
    // The replaced file keeps its permissions.
    std::error_code error;
    const fs::file_status target = fs::status(path, error);
    if (!error && fs::is_regular_file(target)) fs::permissions(temporary, target.permissions(), error);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
}  // namespace

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string target = RealTarget(path);
    return WriteOnce(target, bytes) || WriteOnce(target, bytes);
}

}  // namespace orbelin
