#pragma once
#include <fstream>
#include <string>

namespace tramelo {

// Opens a file for reading in binary mode.  Returns an empty string on
// success, otherwise the Czech text for the error box (a folder is refused
// too, since it would read as an empty file).
std::string OpenInputFile(const std::string& path, std::ifstream& in);

}  // namespace tramelo
