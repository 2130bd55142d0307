/*
 * Free functions that connect the main window to the document, delete, probability, listing,
 * export and import commands. EditWindowEvents bundles the callbacks the commands use to report
 * back: counters, redraw, modified state, and the open, save and renew notices. NewSceneEvents
 * wraps that redraw so that both picture views recentre first. DocumentCommands builds a fresh
 * TDocumentCommands on each call from the window's scene, prompts and those events. The dialog
 * commands check that the scene has something to show and report an error if it does not;
 * otherwise they fill the dialog before running it modally.
 */
#include "ui/main_commands.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "files/export_command.h"
#include "files/fractint_import.h"
#include "model/delete_all_commands.h"
#include "model/probability_table.h"
#include "model/transformation_listing.h"
#include "ui/data_locations.h"
#include "ui/edit_window.h"
#include "ui/export_dialog.h"
#include "ui/fractint_name_dialog.h"
#include "ui/import_dialog.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/picture_view.h"
#include "ui/probability_dialog.h"
#include "ui/transformation_listing_window.h"

namespace tramelo {

// The lambdas capture the window by reference, so the returned events must not outlive it.
TDocumentEvents EditWindowEvents(MainWindow& f)
{
    TDocumentEvents events;
    // the edit window writes both counters itself, in the same 4 characters
    events.ShowCounters = [&f](const std::string&, const std::string&) { f.editWindow->ShowCounters(); };
    events.RedrawEditWindow = [&f] { f.editWindow->ButtonRedrawClick(); };
    events.IsModified = [&f] { return f.History.Modified(); };
    events.DocumentOpened = [&f](const std::string& path) { f.DocumentOpened(path); };
    events.DocumentSaved = [&f](const std::string& path) { f.DocumentSaved(path); };
    events.DocumentRenewed = [&f] { f.DocumentRenewed(); };
    return events;
}

// A scene that replaces the document shows both pictures from their middle
// again, where its drawing is; deleting objects keeps the views where they are.
static TDocumentEvents NewSceneEvents(MainWindow& f)
{
    TDocumentEvents events = EditWindowEvents(f);
    // The original redraw is moved into the new lambda and runs after both views are centred on
    // the origin, so a new drawing appears in their middle.
    events.RedrawEditWindow = [&f, redraw = std::move(events.RedrawEditWindow)] {
        f.editWindow->pictureView->CentreOn({kOriginX, kOriginY});
        f.outputWindow->pictureView->CentreOn({kOriginX, kOriginY});
        redraw();
    };
    return events;
}

TDocumentCommands DocumentCommands(MainWindow& f) { return TDocumentCommands(f.Scene, f.Prompts, NewSceneEvents(f)); }

void SaveAndExit(MainWindow& f)
{
    // The frame closes without the exit question only when the command reports success; otherwise
    // the program keeps running.
    if (DocumentCommands(f).SaveAndExit()) f.CloseWithoutQuestion();
}

void CloseAndExit(MainWindow& f)
{
    if (DocumentCommands(f).CloseAndExit()) f.CloseWithoutQuestion();
}

void DeleteAllObjects(MainWindow& f)
{
    // The windows are refreshed only when the command returns true. The plain events are used, so
    // the views stay where they are.
    if (DeleteAllObjectsCommand(f.Scene, f.Prompts)) EditWindowEvents(f).SceneReplaced(f.Scene);
}

void DeleteAllIncludingMain(MainWindow& f)
{
    if (DeleteAllIncludingMainCommand(f.Scene, f.Prompts)) EditWindowEvents(f).SceneReplaced(f.Scene);
}

void ShowProbabilityDialog(MainWindow& f)
{
    if (!CanEditProbabilities(f.Scene)) {
        f.Prompts.Error(kNoTransformationGiven);
        return;
    }
    // Fill copies the current scene into the dialog before it opens modally.
    f.probabilityDialog->Fill();
    f.probabilityDialog->exec();
}

void ShowTransformationListing(MainWindow& f)
{
    if (!CanListTransformations(f.Scene)) {
        f.Prompts.Error(kNoTransformationsGiven);
        return;
    }
    f.transformationListingWindow->Fill();
    f.transformationListingWindow->exec();
}

void RunExportCommand(MainWindow& f)
{
    TExportHooks hooks;
    // The hooks let the plain export code show the probability, export and name dialogs without
    // knowing about the window.
    hooks.ShowProbabilityDialog = [&f] { ShowProbabilityDialog(f); };
    hooks.ShowExportDialog = [&f](TExportOptions& options) { return f.exportDialog->Execute(options); };
    hooks.ChooseFractIntName = [&f](const std::vector<std::string>& names) {
        return f.fractIntNameDialog->ChooseName(names);
    };
    // The command starts from the options the export dialog holds now. The export dialog hook
    // receives them by reference and can change them.
    TExportOptions options = f.exportDialog->Options();
    ExportCommand(f.Scene, f.Prompts, options, hooks);
}

void RunImportCommand(MainWindow& f, const std::string& file)
{
    // The import gets NewSceneEvents, so a loaded fractal is shown from the middle of both views.
    RunImport(
        f.Scene, f.Prompts, [&f](const std::vector<std::string>& names) { return f.importDialog->Choose(names); },
        NewSceneEvents(f), file);
}

void OpenDocumentation(MainWindow& f, const QString& relativePath)
{
    // An empty path from FindDataFile counts as a failed open and gets the same error message.
    const QString path = FindDataFile(relativePath);
    // the desktop would stay silent about a missing file
    if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        f.Prompts.Error("Soubor s dokumentací \"" + relativePath.toStdString() + "\" nelze otevřít.");
}

}  // namespace tramelo
