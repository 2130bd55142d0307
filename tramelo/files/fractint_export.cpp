#include "files/fractint_export.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "files/fractint_names.h"
#include "files/input_file.h"
#include "files/text_scanner.h"
#include "model/number_text.h"

namespace tramelo {

std::string FractIntEntryText(const std::string& name, const TScene& scene)
{
    std::string text = "\r\n; Vystup z programu Tramelo\r\n" + name + " {\r\n";
    const int count = std::min(scene.EntityCount, kMaxSlots);
    for (int k = 2; k <= count; ++k) {
        const TEntity& e = scene.Entities[k];
        for (float v : {e.A11, e.A12, e.A21, e.A22, e.TX, e.TY, e.Probability}) text += FormatReal(v, 10, 4) + ' ';
        text += "\r\n";
    }
    text += "}\r\n\r\n";
    return text;
}

namespace {
bool NamesAnEntry(const std::string& line)
{
    const auto name = FractIntLineName(line);
    return name && !name->empty();
}

// Where the "}" that closes an entry lies in a line, if anywhere: a brace
// inside a comment closes nothing.
std::size_t ClosingBrace(const std::string& line)
{
    const std::size_t brace = line.find('}');
    return brace < line.find(';') ? brace : std::string::npos;
}
}  // namespace

std::string ReplaceFractIntEntry(std::istream& file, const std::string& name, const TScene& scene)
{
    // Lines are copied whole, however long: they belong to other entries.
    TTextScanner scanner(file, std::string::npos);
    std::string out;
    std::string line;
    bool dropping = false;
    bool pending = scanner.ReadLine(line);
    while (pending) {
        if (dropping) {
            // The entry ends at its "}", or -- when that is missing -- where the
            // next entry's name line begins, so that no other entry goes with it.
            if (NamesAnEntry(line)) {
                dropping = false;
                continue;
            }
            const std::size_t brace = ClosingBrace(line);
            if (brace != std::string::npos) {
                dropping = false;
                // what follows the "}" is a line of its own, even an empty one
                line.erase(0, brace + 1);
                if (!line.empty() || scanner.LineEnded()) continue;
            }
            pending = scanner.ReadLine(line);
            continue;
        }
        const auto lineName = FractIntLineName(line);
        // A line naming nothing (tabs only, say) never matches, not even an empty
        // new name.
        if (lineName && !lineName->empty() && *lineName == name) {
            dropping = true;
            out += "\r\n";
        } else {
            out += line;
            out += "\r\n";
        }
        pending = scanner.ReadLine(line);
    }
    out += FractIntEntryText(name, scene);
    return out;
}

TWriteResult WriteFractIntEntry(const std::string& path, const std::string& name, const TScene& scene)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        std::istringstream empty;
        return WriteFileAtomically(path, ReplaceFractIntEntry(empty, name, scene));
    }
    // A file that exists but cannot be read is never treated as empty.
    std::ifstream in;
    const std::string error = OpenInputFile(path, in);
    if (!error.empty()) return {false, error};
    return WriteFileAtomically(path, ReplaceFractIntEntry(in, name, scene));
}

}  // namespace tramelo
