/*
 * Finds entry names in FractInt IFS text. FractIntLineName classifies one line,
 * IsFindableFractIntName checks a candidate name by reading it back through that same rule, and
 * ListFractIntEntries opens a file and collects the name of every name line in order.
 */
#include "files/fractint_names.h"

#include <filesystem>

#include "files/input_file.h"
#include "files/text_scanner.h"

namespace tramelo {

std::optional<std::string> FractIntLineName(const std::string& line)
{
    // Blanks are dropped before anything else, so "  fern {" becomes "fern{", and its name reads
    // as "fern".
    std::string c;
    for (char ch : line)
        if (ch != ' ') c.push_back(ch);
    // an empty line (or one of blanks only) counts as a comment
    if (c.empty()) return std::nullopt;
    const char first = c[0];
    if (first == ';' || first == '{' || first == '}' || first == '-' || first == '.' || (first >= '0' && first <= '9'))
        return std::nullopt;
    std::string name;
    for (char ch : c) {
        if (ch == ';') break;
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) name.push_back(ch);
    }
    return name;
}

// Appending " {" builds the name line an entry gets. "3d" starts with a digit and names nothing,
// and "my-fern" reads back as "myfern", so both fail.
bool IsFindableFractIntName(const std::string& name) { return !name.empty() && FractIntLineName(name + " {") == name; }

TFractIntEntryList ListFractIntEntries(const std::string& path)
{
    TFractIntEntryList list;
    std::ifstream in;
    list.Error = OpenInputFile(path, in);
    if (!list.Error.empty()) {
        // An error_code keeps exists from throwing. Missing lets callers tell a vanished file from
        // one that is only unreadable.
        std::error_code ec;
        list.Missing = !std::filesystem::exists(path, ec);
        return list;
    }
    TTextScanner scanner(in);
    std::string line;
    while (scanner.ReadLine(line))
        if (auto name = FractIntLineName(line)) list.Names.push_back(std::move(*name));
    return list;
}

}  // namespace tramelo
