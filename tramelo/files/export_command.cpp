/*
 * Runs the export command. It checks that the scene has maps, a main object and a positive
 * probability, lets the hooks show the dialogs, then writes the chosen format. FractInt edits an
 * entry inside a parameter file. Every other format is built whole as text by ExportText and
 * written atomically. Each path ends in a TExportResult, and any message has already been shown
 * through TPrompts.
 */
#include "files/export_command.h"

#include "files/atomic_file.h"
#include "files/fractint_export.h"
#include "files/fractint_names.h"
#include "files/raytracer_exports.h"
#include "files/text_exports.h"
#include "model/probabilities.h"
#include "model/prompts.h"

namespace tramelo {

namespace {
TExportResult Report(TPrompts& prompts, const TWriteResult& written)
{
    // Turns a write result into the command's outcome and shows the write's error text when it
    // failed.
    if (written.ok) return TExportResult::Written;
    prompts.Error(written.error);
    return TExportResult::Failed;
}

// The entry dialog lists the names already in the file; a file that is not
// there yet lists none and is created by the write.
TExportResult ExportFractInt(const TScene& scene, TPrompts& prompts, const std::string& path, const TExportHooks& hooks)
{
    TFractIntEntryList entries;
    // When names are not shown, the list stays default-constructed and the file is not read here.
    if (hooks.FractIntNamesShown) entries = ListFractIntEntries(path);
    // A missing file is not an error here, because the write creates it.
    if (!entries.Missing && !entries.Error.empty()) {
        prompts.Error(entries.Error);
        return TExportResult::Failed;
    }
    const std::optional<std::string> name =
        hooks.ChooseFractIntName ? hooks.ChooseFractIntName(entries.Names) : std::nullopt;
    if (!name) return TExportResult::Cancelled;
    return Report(prompts, WriteFractIntEntry(path, *name, scene));
}
}  // namespace

TExportResult ExportCommand(TScene& scene, TPrompts& prompts, TExportOptions& options, const TExportHooks& hooks)
{
    // An entity count of 0 or 1 is refused before any dialog appears.
    if (scene.EntityCount <= 1) {
        prompts.Error("Žádné transformace nejsou zadány!");
        return TExportResult::Refused;
    }
    if (scene.VertexCount <= 1) {
        prompts.Error("Základní objekt není zadaný!");
        return TExportResult::Refused;
    }
    // The check repeats after each dialog, so export goes on only once some probability is
    // positive; without the dialog hook the command stops after the first message.
    while (!AnyProbabilityPositive(scene)) {
        prompts.Error("Nejsou vypočteny pravděpodobnosti!");
        if (!hooks.ShowProbabilityDialog) return TExportResult::Refused;
        hooks.ShowProbabilityDialog();
    }
    // Without an export dialog hook, the command is cancelled before any file is chosen.
    if (!hooks.ShowExportDialog || !hooks.ShowExportDialog(options)) return TExportResult::Cancelled;
    return ExportFile(scene, prompts, options, hooks);
}

TExportResult ExportFile(TScene& scene, TPrompts& prompts, const TExportOptions& options, const TExportHooks& hooks,
                         TRandom& random)
{
    // Choosing the file also stores it as the scene's ExportFileName, even if the write then
    // fails.
    const std::optional<std::string> path = ChooseExportFile(scene, prompts, options.Format);
    if (!path) return TExportResult::Cancelled;
    if (options.Format == TExportFormat::FractInt) return ExportFractInt(scene, prompts, *path, hooks);
    // The whole text first: a fault of the walk then leaves the old file alone.
    return Report(prompts, WriteFileAtomically(*path, ExportText(scene, options, random)));
}

std::string ExportText(const TScene& scene, const TExportOptions& options, TRandom& random)
{
    switch (options.Format) {
    case TExportFormat::PovSpheres: return PovSpheresText(scene, options, random);
    case TExportFormat::PovBlob: return PovBlobText(scene, options, random);
    case TExportFormat::Vivid: return VividText(scene, options, random);
    case TExportFormat::Raw: return RawText(scene, options, random);
    // Only the four point-walk formats above draw on random; the table formats use the options
    // alone.
    case TExportFormat::AutoLisp: return AutoLispText(scene, options);
    case TExportFormat::Pascal: return PascalText(scene, options);
    case TExportFormat::C: return CText(scene, options);
    case TExportFormat::Ascii: return AsciiText(scene, options);
    case TExportFormat::LaTeX: return LatexText(scene, options);
    case TExportFormat::Html: return HtmlText(scene, options);
    case TExportFormat::FractInt: break;
    }
    // FractInt has no whole text, so it gets an empty string.
    return {};
}

}  // namespace tramelo
