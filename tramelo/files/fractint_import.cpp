/*
 * Imports one named entry of a FractInt IFS file into a scene and drives the import command around
 * it. RunImport settles unsaved work, asks for confirmation and clears the scene. It then chooses
 * a file, lists the file's entry names for the dialog, and reopens the file for
 * ImportFractIntEntry. That function replaces the vertices with a chosen preset shape and fills
 * slots from 2 upward with the maps ReadMap parses. Errors and warnings are collected for
 * RunImport to show.
 */
#include "files/fractint_import.h"

#include <algorithm>

#include "files/extension_rule.h"
#include "files/fractint_names.h"
#include "files/input_file.h"
#include "files/number_reading.h"
#include "files/text_scanner.h"
#include "model/number_text.h"

namespace tramelo {

namespace {
// Seven numbers a b c d e f p in free format; false when one cannot be read
// (the entry's "}" for instance, or the end of the file).
bool ReadMap(TTextScanner& scanner, float (&values)[7], TImportResult& result)
{
    std::string token;
    for (float& v : values) {
        // A failed read leaves values partly overwritten; the caller uses them only after true.
        if (!scanner.ReadToken(token)) return false;
        const TReadFloat number = ParseFloat(token);
        // A too-large number adds its message every time it occurs, then ends the map like any bad
        // token.
        if (number.Status == TNumberStatus::TooLarge) result.Messages.emplace_back(kImportNumberTooLarge);
        if (number.Status != TNumberStatus::Ok) return false;
        v = number.Value;
    }
    return true;
}
}  // namespace

const std::array<TImportShape, 6>& ImportShapes()
{
    // Six preset main objects, indexed by TImportOptions::Shape.
    static const std::array<TImportShape, 6> shapes = {{
        {"Trojúhelník o straně 100 bodů", {{-50, 0}, {50, 0}, {0, 87}}},
        {"Čtverec o straně 100 bodů", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}},
        {"Šestiúhelník o straně 100 bodů", {{100, 0}, {50, 87}, {-50, 87}, {-100, 0}, {-50, -87}, {50, -87}}},
        {"Obdélník 100x20", {{-50, -10}, {50, -10}, {50, 10}, {-50, 10}}},
        {"Obdélník 20x100", {{-10, -50}, {10, -50}, {10, 50}, {-10, 50}}},
        {"Pravoúhlý trojúhelník 30:40:50", {{0, 0}, {30, 0}, {0, 40}}},
    }};
    return shapes;
}

TImportResult ImportFractIntEntry(std::istream& file, const TImportOptions& options, TScene& scene)
{
    TImportResult result;
    // A shape index outside 0..5 is clamped, so -1 picks the triangle and 9 the right triangle.
    const TImportShape& shape = ImportShapes().at(static_cast<std::size_t>(std::clamp(options.Shape, 0, 5)));
    // The vertex count is reset first so AddVertex builds the shape from an empty list.
    scene.VertexCount = 0;
    for (auto [x, y] : shape.Vertices) scene.AddVertex(x, y);

    TTextScanner scanner(file);
    std::string line;
    while (scanner.ReadLine(line)) {
        const auto name = FractIntLineName(line);
        // Each line naming the entry starts a read, so a name that appears twice is imported twice
        // and the later entry sets the count.
        if (!name || *name != options.Name) continue;
        ++result.EntriesRead;
        // Starting at 1 and incrementing before the store puts the first map in slot 2; slot 1 is
        // not written.
        int k = 1;
        float v[7];
        bool overwrote = false;
        while (ReadMap(scanner, v, result)) {
            // Anything after the seventh number on a map's line is skipped.
            scanner.SkipLine();
            // Once slot kImportLastSlot is filled, each further map overwrites it; the warning
            // comes once per entry.
            if (k == kImportLastSlot && !overwrote) {
                overwrote = true;
                result.Warnings.emplace_back(kImportTooManyMaps);
            }
            k = std::min(k + 1, kImportLastSlot);
            TEntity& e = scene.Entities[k];
            e.A11 = v[0];
            e.A12 = v[1];
            e.A21 = v[2];
            e.A22 = v[3];
            e.TX = v[4];
            e.TY = v[5];
            e.Probability = v[6];
            // Without the option, user probabilities are set to 0 and only Probability carries the
            // file's value.
            e.UserProbability = options.UserProbabilities ? v[6] : 0.0f;
            e.Color = 0;
        }
        // What follows the token that ended the entry is read as a line of its own.
        scene.EntityCount = k;
    }
    return result;
}

void RunImport(TScene& scene, TPrompts& prompts, const TImportDialog& dialog, const TDocumentEvents& events,
               const std::string& file)
{
    // Returns without change when unsaved work is not settled or the person declines.
    if (!TDocumentCommands(scene, prompts, events).SettleUnsavedWork()) return;
    if (!prompts.Confirm(kImportQuestion)) return;
    // Like a new document, the file name goes too: the cleared scene is no
    // longer the document it came from.
    scene.NewDocument();
    // the counters say so while the file and entry dialogs are still open
    if (events.ShowCounters) events.ShowCounters(FormatInt(scene.EntityCount, 4), FormatInt(scene.VertexCount, 4));
    // The lambda gives each failing step an early return, while SceneReplaced below still runs for
    // the cleared scene.
    [&] {
        const auto chosen =
            !file.empty() ? std::optional<std::string>(file)
                          : prompts.ChooseOpenFile({"Vyberte soubor pro načtení dat", kFractIntFilter, "ifs", ""});
        if (!chosen) return;
        const std::string path = WithExtension(*chosen, kFractIntExtension);
        // The file is read twice: once for the names the dialog lists, then again from the start
        // for the import.
        const TFractIntEntryList list = ListFractIntEntries(path);
        if (!list.Error.empty()) {
            prompts.Error(list.Error);
            return;
        }
        const auto options = dialog(list.Names);
        // A cancelled dialog or an empty name imports nothing.
        if (!options || options->Name.empty()) return;
        std::ifstream in;
        const std::string error = OpenInputFile(path, in);
        if (!error.empty()) {
            prompts.Error(error);
            return;
        }
        const TImportResult result = ImportFractIntEntry(in, *options, scene);
        for (const std::string& message : result.Messages) prompts.Error(message);
        for (const std::string& warning : result.Warnings) prompts.Warning(warning);
    }();
    events.SceneReplaced(scene);
}

}  // namespace tramelo
