/*
 * Holds the table of export formats and the helpers the export dialog uses: track bar scaling, the
 * re-check rules for its boxes, and the choice of output file with the extension rule applied.
 */
#include "files/export_options.h"

#include "model/number_text.h"
#include "model/prompts.h"
#include "model/scene.h"

namespace tramelo {

namespace {
// Rows follow the order of TExportFormat, because FormatInfo and FormatByKey convert between row
// index and enum value.
const TExportFormatInfo kFormats[kExportFormatCount] = {
    {"&FractInt", "Soubory FractInt|*.ifs", ".ifs", "fractint"},
    {"&POVRay (entity sphere)", "Soubory POVRay|*.pov", ".pov", "pov-spheres"},
    {"P&OVRay (entity blob)", "Soubory POVRay|*.pov", ".pov", "pov-blob"},
    {"&Vivid (entity sphere)", "Soubory Vivid|*.v", ".v", "vivid"},
    {"&RAW", "Soubory RAW|*.raw", ".raw", "raw"},
    {"&AutoLisp (dvojrozměrné pole transformací)", "Soubory AutoLISP|*.lsp", ".lsp", "autolisp"},
    {"Pasca&l (dvojrozměrné pole transformací)", "Soubory Pascal|*.pas", ".pas", "pascal"},
    {"&C (dvojrozměrné pole transformací)", "Soubory C|*.c", ".c", "c"},
    {"A&scii text", "Soubory ASCII|*.txt", ".txt", "ascii"},
    {"&LaTeX", "Soubory LaTeX|*.tex", ".tex", "latex"},
    {"&HTML", "Soubory HTML|*.htm", ".htm", "html"},
};
}  // namespace

const TExportFormatInfo& FormatInfo(TExportFormat format) { return kFormats[static_cast<int>(format)]; }

std::optional<TExportFormat> FormatByKey(const std::string& key)
{
    for (int i = 0; i < kExportFormatCount; ++i)
        if (key == kFormats[i].Key) return static_cast<TExportFormat>(i);
    return std::nullopt;
}

// Position 50 gives 100 start iterations and 2500 iterations, which are the options' start values;
// position 100 gives 200 and 5000.
int StartIterationsAt(int position) { return 2 * position; }
int IterationsAt(int position) { return 50 * position; }
std::string StartIterationsText(int startIterations) { return FormatInt(startIterations, 5); }
std::string IterationsText(int iterations) { return FormatInt(iterations, 6); }

void TExportOptions::CheckBox1Click()
{
    // Clearing both of the first two boxes turns Maps back on.
    if (!Vertices && !Maps) Maps = true;
}

void TExportOptions::CheckBox3Click()
{
    // With all four boxes cleared, Probability is turned back on.
    if (!Matrix && !Translation && !Colour && !Probability) Probability = true;
}

std::optional<std::string> ChooseExportFile(TScene& scene, TPrompts& prompts, TExportFormat format)
{
    return ChooseExportFile(scene, prompts, FormatInfo(format));
}

std::optional<std::string> ChooseExportFile(TScene& scene, TPrompts& prompts, const TExportFormatInfo& info)
{
    const std::optional<std::string> chosen =
        prompts.ChooseSaveFile({"Vyberte soubor pro uložení dat", info.Filter, "", ""});
    // On cancel, ExportFileName keeps its old value.
    if (!chosen) return std::nullopt;
    scene.ExportFileName = WithExtension(*chosen, info.Extension);
    return scene.ExportFileName;
}

}  // namespace tramelo
