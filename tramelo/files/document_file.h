#pragma once
// The Tramelo document (".trm"): main object, maps and colours as CR LF text.
// Writing always produces version 2; reading accepts versions 1 and 2.
#include <istream>
#include <string>
#include <vector>

#include "files/atomic_file.h"
#include "model/scene.h"

namespace tramelo {

// The reader's messages, shown in the error box in the order they arise.
inline constexpr const char* kUnknownCreator = "Neznámý zhotovitel souboru!";
inline constexpr const char* kBadFormat = "Chybný formát vstupního souboru!";
inline constexpr const char* kBadVertexCount = "Poškozený vstupní soubor! (počet bodů)";
inline constexpr const char* kBadEntityCount = "Poškozený vstupní soubor! (počet objektů)";
// Counts the scene cannot hold: the file is refused, the scene stays as it was.
inline constexpr const char* kTooManyVertices = "Poškozený vstupní soubor! (počet bodů mimo rozsah 0 až 200)";
inline constexpr const char* kTooManyEntities = "Poškozený vstupní soubor! (počet objektů mimo rozsah 0 až 100)";
// Numbers that cannot be stored read as 0; each message comes at most once.
inline constexpr const char* kBadNumber = "Poškozený vstupní soubor! (chybné nebo chybějící číslo)";
inline constexpr const char* kNumberTooLarge = "Poškozený vstupní soubor! (číslo mimo rozsah)";
// Read as before, but never silently: a save would otherwise overwrite the
// real maps with what the scene held, or keep a wrong last number.
inline constexpr const char* kUnknownVersion =
    "Neznámá verze souboru! Transformace nebyly načteny; uložením by se v souboru nahradily.";
inline constexpr const char* kFileIncomplete =
    "Vstupní soubor je neúplný! (chybí řádek end) Poslední údaje mohou být chybné.";

struct TDocumentReadResult {
    bool Opened = true;                 // false: the file could not be opened, the scene is untouched
    bool Rejected = false;              // damaged beyond reading, the scene is untouched
    std::vector<std::string> Messages;  // Czech texts for the error box, in order
    bool Clean() const { return Opened && !Rejected && Messages.empty(); }
};

// The exact bytes of the document of `scene`.
std::string DocumentText(const TScene& scene);
// Writes the document through a temporary file, so a failed save never
// truncates the file it was meant to replace.
TWriteResult WriteDocumentFile(const std::string& path, const TScene& scene);

// Reads a document into `scene`: n, the vertices, N and for each slot 1..N
// the map, colour and Probability = 0.  UserProbability, the slots above N,
// the settings and the file names are left alone.  A failed check does not
// end the reading; a count beyond the scene's capacity refuses the file.
TDocumentReadResult ReadDocument(std::istream& in, TScene& scene);
// The same from a file; a file that cannot be opened is reported as such.
TDocumentReadResult ReadDocumentFile(const std::string& path, TScene& scene);

}  // namespace tramelo
