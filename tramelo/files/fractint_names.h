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

// Whether an entry written under `name` can be found again by that name: the
// name line it gets reads back as the name itself (letters A-Z, a-z and
// digits, not starting with a digit).
bool IsFindableFractIntName(const std::string& name);
inline constexpr const char* kFractIntNameRule =
    "Název fraktálu smí obsahovat jen písmena A až Z a a až z bez diakritiky a číslice a nesmí začínat číslicí.";

struct TFractIntEntryList {
    std::vector<std::string> Names;  // every name line, in file order, duplicates included
    bool Missing = false;            // the file does not exist
    std::string Error;               // Czech text when the file cannot be read (or is missing)
};

TFractIntEntryList ListFractIntEntries(const std::string& path);

}  // namespace tramelo
