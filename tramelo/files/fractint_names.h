#pragma once
// Entry names of FractInt IFS files, shared by the export and the import.
#include <optional>
#include <string>
#include <vector>

namespace tramelo {

// The name of a line, or nothing when the line is no name line: blanks are
// removed; a line then empty or starting with ";", "{", "}", "-", "." or a
// digit names nothing; otherwise the name is the letters A-Z, a-z and the
// digits of what comes before the first ";".
std::optional<std::string> FractIntLineName(const std::string& line);

struct TFractIntEntryList {
    std::vector<std::string> Names;  // every name line, in file order, duplicates included
    bool Missing = false;            // the file does not exist
    std::string Error;               // Czech text when the file cannot be read (or is missing)
};

TFractIntEntryList ListFractIntEntries(const std::string& path);

}  // namespace tramelo
