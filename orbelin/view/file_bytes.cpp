#include "view/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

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

bool WriteOnce(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string temporary = path + ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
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
