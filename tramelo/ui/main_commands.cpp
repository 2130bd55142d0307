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

namespace tramelo {

TDocumentEvents EditWindowEvents(TMainForm& f)
{
    TDocumentEvents events;
    // the edit window writes both counters itself, in the same 4 characters
    events.ShowCounters = [&f](const std::string&, const std::string&) { f.EditForm->ShowCounters(); };
    events.RedrawEditWindow = [&f] { f.EditForm->ButtonRedrawClick(); };
    return events;
}

TDocumentCommands DocumentCommands(TMainForm& f) { return TDocumentCommands(f.Scene, f.Prompts, EditWindowEvents(f)); }

void SaveAndExit(TMainForm& f)
{
    if (DocumentCommands(f).SaveAndExit()) f.close();
}

void CloseAndExit(TMainForm& f)
{
    if (DocumentCommands(f).CloseAndExit()) f.close();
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

void RunImportCommand(TMainForm& f)
{
    RunImport(f.Scene, f.Prompts, [&f](const std::vector<std::string>& names) { return f.FrmImportt->Choose(names); },
              EditWindowEvents(f));
}

void OpenDocumentation(TMainForm& f, const QString& relativePath)
{
    const QString path = FindDataFile(relativePath);
    // the desktop would stay silent about a missing file
    if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        f.Prompts.Error("Soubor s dokumentací \"" + relativePath.toStdString() + "\" nelze otevřít.");
}

}  // namespace tramelo
