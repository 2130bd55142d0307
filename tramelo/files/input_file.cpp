#include "files/input_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tramelo {

std::string OpenInputFile(const std::string& path, std::ifstream& in)
{
    std::error_code ec;
    int err = EISDIR;
    if (!std::filesystem::is_directory(path, ec)) {
        errno = 0;
        in.open(path, std::ios::binary);
        if (in) return {};
        err = errno != 0 ? errno : ENOENT;
    }
    return "Soubor \"" + path + "\" nelze otevřít: " + std::strerror(err);
}

}  // namespace tramelo
