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
#include "ui/edit_form.h"
#include "ui/frm_exportt.h"
#include "ui/frm_fractint.h"
#include "ui/frm_importt.h"
#include "ui/frm_pravdd.h"
#include "ui/frm_trans.h"
#include "ui/main_form.h"
#include "ui/output_form.h"
#include "ui/picture_view.h"

namespace tramelo {

TDocumentEvents EditWindowEvents(TMainForm& f)
{
    TDocumentEvents events;
    // the edit window writes both counters itself, in the same 4 characters
    events.ShowCounters = [&f](const std::string&, const std::string&) { f.EditForm->ShowCounters(); };
    events.RedrawEditWindow = [&f] { f.EditForm->ButtonRedrawClick(); };
    events.IsModified = [&f] { return f.History.Modified(); };
    events.DocumentOpened = [&f](const std::string& path) { f.DocumentOpened(path); };
    events.DocumentSaved = [&f](const std::string& path) { f.DocumentSaved(path); };
    events.DocumentRenewed = [&f] { f.DocumentRenewed(); };
    return events;
}

// A scene that replaces the document shows both pictures from their middle
// again, where its drawing is; deleting objects keeps the views where they are.
static TDocumentEvents NewSceneEvents(TMainForm& f)
{
    TDocumentEvents events = EditWindowEvents(f);
    events.RedrawEditWindow = [&f, redraw = std::move(events.RedrawEditWindow)] {
        f.EditForm->Image1->CentreOn({kOriginX, kOriginY});
        f.OutputForm->Image1->CentreOn({kOriginX, kOriginY});
        redraw();
    };
    return events;
}

TDocumentCommands DocumentCommands(TMainForm& f) { return TDocumentCommands(f.Scene, f.Prompts, NewSceneEvents(f)); }

void SaveAndExit(TMainForm& f)
{
    if (DocumentCommands(f).SaveAndExit()) f.CloseWithoutQuestion();
}

void CloseAndExit(TMainForm& f)
{
    if (DocumentCommands(f).CloseAndExit()) f.CloseWithoutQuestion();
}

void DeleteAllObjects(TMainForm& f)
{
    if (DeleteAllObjectsCommand(f.Scene, f.Prompts)) EditWindowEvents(f).SceneReplaced(f.Scene);
}

void DeleteAllIncludingMain(TMainForm& f)
{
    if (DeleteAllIncludingMainCommand(f.Scene, f.Prompts)) EditWindowEvents(f).SceneReplaced(f.Scene);
}

void ShowProbabilityDialog(TMainForm& f)
{
    if (!CanEditProbabilities(f.Scene)) {
        f.Prompts.Error(kNoTransformationGiven);
        return;
    }
    f.FrmPravdd->Fill();
    f.FrmPravdd->exec();
}

void ShowTransformationListing(TMainForm& f)
{
    if (!CanListTransformations(f.Scene)) {
        f.Prompts.Error(kNoTransformationsGiven);
        return;
    }
    f.FrmTrans->Fill();
    f.FrmTrans->exec();
}

void RunExportCommand(TMainForm& f)
{
    TExportHooks hooks;
    hooks.ShowProbabilityDialog = [&f] { ShowProbabilityDialog(f); };
    hooks.ShowExportDialog = [&f](TExportOptions& options) { return f.FrmExportt->Execute(options); };
    hooks.ChooseFractIntName = [&f](const std::vector<std::string>& names) { return f.FrmFractInt->ChooseName(names); };
    TExportOptions options = f.FrmExportt->Options();
    ExportCommand(f.Scene, f.Prompts, options, hooks);
}

void RunImportCommand(TMainForm& f, const std::string& file)
{
    RunImport(f.Scene, f.Prompts, [&f](const std::vector<std::string>& names) { return f.FrmImportt->Choose(names); },
              NewSceneEvents(f), file);
}

void OpenDocumentation(TMainForm& f, const QString& relativePath)
{
    const QString path = FindDataFile(relativePath);
    // the desktop would stay silent about a missing file
    if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        f.Prompts.Error("Soubor s dokumentací \"" + relativePath.toStdString() + "\" nelze otevřít.");
}

}  // namespace tramelo
