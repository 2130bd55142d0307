/*
 * Builds the information listing as a list of lines: the program name, version and author, the
 * caller's date and time, the scene's limits and current counts, the display and redraw flags, and
 * three numeric settings. It then joins these lines with CR LF into a single string.
 */
#include "model/info_listing.h"

#include <vector>

#include "model/number_text.h"

namespace tramelo {

// Defined here and declared extern in the header, so other files can show the same author text
// that the listing prints.
const char* const kProgramAuthor = "vývojový tým Tramela";

namespace {

// Each value sits at the end of its line, so the different lengths of "ANO" and "NE" do not
// disturb the alignment of anything after them.
const char* YesNo(bool b) { return b ? "ANO" : "NE"; }

}  // namespace

std::string InfoListing(const TScene& scene, const std::string& dateTime)
{
    const TSceneSettings& s = scene.Settings;
    // Every label of the limits, counts and flags is 27 characters wide so
    // the values line up in column 28; the header labels pad to column 17.
    const std::vector<std::string> lines = {
        "",
        "Informace o programu:",
        "",
        "Jméno programu: Tramelo",
        "Verze:          2.0",
        std::string("Autor:          ") + kProgramAuthor,
        "",
        "Datum a čas:    " + dateTime,
        "",
        "Runtime informace:",
        "",
        "Max. pocet bodu:           " + FormatInt(kMaxVertices),
        "Max. pocet transformaci:   " + FormatInt(kMaxSlots),
        "Akt. pocet bodu:           " + FormatInt(scene.VertexCount),
        "Akt. pocet transformaci:   " + FormatInt(scene.EntityCount),
        "",
        std::string("Zobrazovat osy:            ") + YesNo(s.ShowAxes),
        std::string("Zobrazovat mrizku:         ") + YesNo(s.ShowGrid),
        std::string("Zobrazovat pravitko:       ") + YesNo(s.ShowRuler),
        std::string("Zobrazovat zakladni objekt:") + YesNo(s.ShowMainObject),
        std::string("Zobrazovat ridici body:    ") + YesNo(s.ShowControlPoints),
        std::string("Zobrazovat obrysy:         ") + YesNo(s.ShowOutlines),
        std::string("Zobrazovat vysledny IFS:   ") + YesNo(s.ShowResultingIfs),
        std::string("Zobrazovat cisla bodu:     ") + YesNo(s.ShowPointNumbers),
        std::string("Zobrazovat cisla transf.:  ") + YesNo(s.ShowTransformNumbers),
        std::string("Prekreslovat editacni okno:") + YesNo(s.RedrawEditWindow),
        std::string("Prekreslovat vystupni okno:") + YesNo(s.RedrawOutputWindow),
        "",
        "Roztec bodu mrizky:        " + FormatInt(s.GridStep),
        "Maximalni pocet iteraci:   " + FormatInt(s.MaxIterations),
        "Pocet startovnich iteraci: " + FormatInt(s.StartIterations),
    };
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // CR LF goes only between lines: the leading "" element makes the text open with "\r\n",
        // and the last line gets no terminator.
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace tramelo
