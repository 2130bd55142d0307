// Exporting into any FractInt library (the file read, the entry replaced,
// written back): no other entry is lost, each closed entry of another name
// imports as before, and the new entry imports as written.
#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "files/fractint_export.h"
#include "files/fractint_import.h"
#include "files/fractint_names.h"
#include "files/number_reading.h"
#include "files/text_scanner.h"
#include "fuzz_check.h"

using namespace tramelo;

namespace {

std::vector<std::string> NameLines(const std::string& text)
{
    std::istringstream in(text);
    TTextScanner scanner(in, std::string::npos);
    std::vector<std::string> names;
    std::string line;
    while (scanner.ReadLine(line))
        if (auto name = FractIntLineName(line); name && !name->empty()) names.push_back(*name);
    return names;
}

struct TImported {
    int EntityCount = 0;
    std::string Maps;    // as an entry text, so that comparing needs no float rules
    bool Closed = true;  // every entry of the name ended at a "}"
};

TImported Import(const std::string& text, const std::string& name)
{
    std::istringstream in(text);
    TScene scene;
    TImportOptions options;
    options.Name = name;
    ImportFractIntEntry(in, options, scene);
    TImported imported{scene.EntityCount, FractIntEntryText(name, scene), true};
    // Closed: after each name line of this name, the token that ended the maps is a "}".
    std::istringstream again(text);
    TTextScanner scanner(again);
    std::string line, token;
    while (scanner.ReadLine(line)) {
        const auto lineName = FractIntLineName(line);
        if (!lineName || *lineName != name) continue;
        while (scanner.ReadToken(token) && ParseFloat(token).Status == TNumberStatus::Ok) {
        }
        if (token.empty() || token[0] != '}') imported.Closed = false;
        // what follows the ending token is a line of its own, as in the import
    }
    return imported;
}

TScene NewEntry()
{
    TScene scene;
    scene.EntityCount = 3;
    scene.Entities[2] = {0u, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f};
    scene.Entities[3] = {0u, 0.5f, 0.0f, 0.0f, 0.5f, 100.0f, -20.5f, 0.5f, 0.0f};
    return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string library(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> before = NameLines(library);
    // the new entry replaces one of the file's names, or is new
    std::string name = "fern";
    if (!before.empty() && data[0] % 4 != 0) name = before[data[0] % before.size()];
    if (!IsFindableFractIntName(name)) return 0;

    std::istringstream in(library);
    const TScene scene = NewEntry();
    const std::string written = ReplaceFractIntEntry(in, name, scene);

    // every name line of another name is still there, in its order
    const std::vector<std::string> after = NameLines(written);
    FUZZ_CHECK(!after.empty() && after.back() == name);
    std::size_t at = 0;
    std::map<std::string, int> countBefore, countAfter;
    for (const std::string& n : before) {
        if (n == name) continue;
        ++countBefore[n];
        while (at < after.size() && after[at] != n) ++at;
        FUZZ_CHECK(at < after.size());
        ++at;
    }
    for (const std::string& n : after) ++countAfter[n];
    FUZZ_CHECK(countAfter[name] == 1);

    // the new entry imports as written
    const TImported mine = Import(written, name);
    FUZZ_CHECK(mine.EntityCount == scene.EntityCount);
    FUZZ_CHECK(mine.Maps == FractIntEntryText(name, scene));

    // an entry of another name that was closed imports as before, unless a
    // line after a dropped "}" became a name line of its own
    for (const auto& [other, count] : countBefore) {
        if (countAfter[other] != count || !IsFindableFractIntName(other)) continue;
        const TImported old = Import(library, other);
        if (!old.Closed) continue;
        const TImported now = Import(written, other);
        FUZZ_CHECK(now.EntityCount == old.EntityCount);
        FUZZ_CHECK(now.Maps == old.Maps);
    }
    return 0;
}
