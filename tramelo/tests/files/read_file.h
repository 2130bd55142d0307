#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tramelo {

// The bytes of a file as they are on disk.
inline std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace tramelo
