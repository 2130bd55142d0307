#pragma once
// The export command: its preconditions, the way back to the probability
// dialog, the export dialog, the choice of file and the write of the chosen
// format.  The windows fill the hooks; the command line scripts them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/export_options.h"
#include "model/random_generator.h"
#include "model/scene.h"

namespace tramelo {

class TPrompts;

struct TExportHooks {
    // Prepares and shows the probability dialog modally.  Without it the command
    // stops after telling that no probability is computed.
    std::function<void()> ShowProbabilityDialog;
    // Fills and shows the export dialog modally; true on OK.
    std::function<bool(TExportOptions&)> ShowExportDialog;
    // The FractInt entry dialog over the names found in the file; the name of the
    // new entry, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::vector<std::string>& names)> ChooseFractIntName;
    // False when ChooseFractIntName shows no list (the command line names the
    // entry itself): the file's names are then not read at all, so a huge
    // file costs no memory for them.
    bool FractIntNamesShown = true;
};

enum class TExportResult {
    Written,    // the file holds the export
    Cancelled,  // a dialog was cancelled; nothing changed
    Refused,    // a precondition failed, its message was shown
    Failed,     // the file could not be written, the message was shown; the old file is as it was
};

// The "Export" command of the main window.
TExportResult ExportCommand(TScene& scene, TPrompts& prompts, TExportOptions& options, const TExportHooks& hooks);

// What the export dialog's OK does: choose the file, write the selected format.
// A floating-point fault of the point walk propagates; nothing is written then.
TExportResult ExportFile(TScene& scene, TPrompts& prompts, const TExportOptions& options, const TExportHooks& hooks,
                         TRandom& random = SharedRandom());

// The whole text of every format but FractInt, which edits an existing file.
std::string ExportText(const TScene& scene, const TExportOptions& options, TRandom& random = SharedRandom());

}  // namespace tramelo
