#pragma once
#include <fstream>
#include <string>

namespace tramelo {

// Opens a regular file for reading in binary mode.  Returns an empty string
// on success, otherwise the Czech text for the error box.
std::string OpenInputFile(const std::string& path, std::ifstream& in);

}  // namespace tramelo
