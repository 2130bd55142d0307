#pragma once
#include <string>

namespace tramelo {

// A chosen file name gets the format's extension (with its dot) appended
// unless it already contains it anywhere, case-sensitively: "data" becomes
// "data.txt", "data.txt.bak" stays as it is.
std::string WithExtension(const std::string& name, const std::string& extension);

}  // namespace tramelo
