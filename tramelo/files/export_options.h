#pragma once
// What the export dialog chooses: the format, the two iteration counts and the
// six check boxes, with the dialog's start values and its re-check rules; and
// the choice of the file every format writes.
#include <optional>
#include <string>

#include "files/extension_rule.h"

namespace tramelo {

struct TScene;
class TPrompts;

// The items of the format radio group, in their order.
enum class TExportFormat { FractInt, PovSpheres, PovBlob, Vivid, Raw, AutoLisp, Pascal, C, Ascii, LaTeX, Html };
constexpr int kExportFormatCount = 11;

struct TExportFormatInfo {
    const char* Caption;    // radio item
    const char* Filter;     // file dialog filter
    const char* Extension;  // appended by the extension rule
    const char* Key;        // name on the command line
};
const TExportFormatInfo& FormatInfo(TExportFormat format);
// The format named `key` on the command line; nothing for an unknown name.
std::optional<TExportFormat> FormatByKey(const std::string& key);

// Track bar positions run from 1 to 100.
int StartIterationsAt(int position);  // 2 per position
int IterationsAt(int position);       // 50 per position
// The read-only boxes beside the track bars.
std::string StartIterationsText(int startIterations);
std::string IterationsText(int iterations);

struct TExportOptions {
    TExportFormat Format = TExportFormat::FractInt;
    int StartIterations = 100;  // silent steps before the first written point
    int Iterations = 2500;      // written points
    bool Vertices = true;       // "Souřadnice základního objektu"
    bool Maps = true;           // "Hodnoty transformací"
    bool Matrix = true;         // "Transformační matici A"
    bool Translation = true;    // "Translační matici B"
    bool Colour = true;         // "Barvu transformací"
    bool Probability = true;    // "Pravděpodobnost transformací"

    // Run after the person changes one of the first two boxes: something must be written.
    void CheckBox1Click();
    // Run after a change of one of the last four: a map line is never empty.
    void CheckBox3Click();
};

// The save dialog for `format`; the chosen name, with the extension rule applied,
// becomes the scene's ExportFileName.  Nothing when the person cancels.
std::optional<std::string> ChooseExportFile(TScene& scene, TPrompts& prompts, TExportFormat format);
// The same for a format given by its row: what the call above does with FormatInfo(format).
std::optional<std::string> ChooseExportFile(TScene& scene, TPrompts& prompts, const TExportFormatInfo& info);

}  // namespace tramelo
