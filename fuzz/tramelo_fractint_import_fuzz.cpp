// The FractInt importer on any bytes, for each name the file holds: the
// entry it reads, written as an entry and imported again, gives the same text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "files/fractint_export.h"
#include "files/fractint_import.h"
#include "files/fractint_names.h"
#include "files/text_scanner.h"
#include "fuzz_check.h"

using namespace tramelo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The whole input becomes the text, embedded zero bytes included.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::set<std::string> names;
    {
        std::istringstream in(text);
        TTextScanner scanner(in);
        std::string line;
        // Collection stops at 8 distinct names, which bounds the imports per input. The set drops
        // duplicates and yields names in sorted order.
        while (scanner.ReadLine(line) && names.size() < 8)
            if (auto name = FractIntLineName(line); name && IsFindableFractIntName(*name)) names.insert(*name);
    }
    for (const std::string& name : names) {
        // Each name is imported from a fresh stream over the same text, so one import's position
        // never affects the next.
        std::istringstream in(text);
        TScene scene;
        TImportOptions options;
        options.Name = name;
        const TImportResult result = ImportFractIntEntry(in, options, scene);
        // The name was taken from a name line of this very text, so its entry must be found at
        // least once.
        FUZZ_CHECK(result.EntriesRead >= 1);
        FUZZ_CHECK(scene.EntityCount >= 1 && scene.EntityCount <= kImportLastSlot);

        // The round trip writes the scene as one entry and imports that entry alone, with the same
        // options.
        const std::string entry = FractIntEntryText(name, scene);
        std::istringstream again(entry);
        TScene reread;
        const TImportResult second = ImportFractIntEntry(again, options, reread);
        FUZZ_CHECK(second.EntriesRead == 1);
        // A file the program wrote itself must import with no message or warning of any kind.
        FUZZ_CHECK(second.Messages.empty() && second.Warnings.empty());
        FUZZ_CHECK(reread.EntityCount == scene.EntityCount);
        // Texts are compared rather than numbers, so the check holds whenever the maps print the
        // same.
        FUZZ_CHECK(FractIntEntryText(name, reread) == entry);
    }
    return 0;
}
