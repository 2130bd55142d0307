#pragma once
// Building a scene from one entry of a FractInt IFS file.  Such a file holds
// no polygon, so the main object is one of six ready shapes.
#include <array>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/document_commands.h"
#include "model/prompts.h"
#include "model/scene.h"

namespace tramelo {

inline constexpr const char* kImportQuestion =
    "Vytvořením nového dokumentu přijdete o všechna data !\r\rChcete přesto vytvořit nový dokument ?";
inline constexpr const char* kImportNumberTooLarge =
    "Číslo v souboru je příliš velké! Načítání transformací fraktálu skončilo u tohoto čísla.";
inline constexpr const char* kFractIntFilter = "Soubory FractInt|*.ifs";
inline constexpr const char* kFractIntExtension = ".ifs";
// An entry fills slots 2..50; further maps overwrite slot 50.
inline constexpr int kImportLastSlot = 50;
inline constexpr const char* kImportTooManyMaps =
    "Fraktál má více než 49 transformací. Načteno je prvních 48 a poslední; ostatní byly vynechány.";

struct TImportShape {
    const char* Caption;
    std::vector<std::pair<int, int>> Vertices;  // world units, y downwards
};
const std::array<TImportShape, 6>& ImportShapes();

struct TImportOptions {
    std::string Name;               // the entry to load; empty loads nothing
    int Shape = 0;                  // index into ImportShapes()
    bool UserProbabilities = true;  // the file's p also becomes UserProbability
};

struct TImportResult {
    int EntriesRead = 0;                // entries of that name found
    std::vector<std::string> Messages;  // Czech texts for the error box
    std::vector<std::string> Warnings;  // Czech texts for the warning box
};

// The reading of an already cleared scene: the main object from the shape,
// then every entry named options.Name fills slots 2.. again.
TImportResult ImportFractIntEntry(std::istream& file, const TImportOptions& options, TScene& scene);

// The import command: question, clearing of the scene, file choice, the
// dialog (given the entry names; nothing means cancel), the reading.  The
// scene is left without a document file name, so that a following save
// never writes over the FractInt file.
using TImportDialog = std::function<std::optional<TImportOptions>(const std::vector<std::string>& names)>;
// A modified scene first asks "Uložit změny?" (events.IsModified); a given
// `file` (a dropped one) takes the place of the file dialog.
void RunImport(TScene& scene, TPrompts& prompts, const TImportDialog& dialog, const TDocumentEvents& events,
               const std::string& file = {});

}  // namespace tramelo
