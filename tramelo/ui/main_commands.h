#pragma once
// The main window's commands that run the document commands, the delete-all
// commands and the dialogs of probabilities, listing, export and
// import: each checks its precondition and forwards to the plain code.
#include <QString>
#include <string>

#include "files/document_commands.h"

namespace tramelo {

class TMainForm;

// What the windows show after the scene was replaced or emptied.
TDocumentEvents EditWindowEvents(TMainForm& f);
TDocumentCommands DocumentCommands(TMainForm& f);
// "Ulo&žit a konec" and "Zavřít &a konec": the frame closes when the command says so.
void SaveAndExit(TMainForm& f);
void CloseAndExit(TMainForm& f);

void DeleteAllObjects(TMainForm& f);
void DeleteAllIncludingMain(TMainForm& f);

void ShowProbabilityDialog(TMainForm& f);
void ShowTransformationListing(TMainForm& f);
void RunExportCommand(TMainForm& f);
// A given `file` (a dropped one) takes the place of the file dialog.
void RunImportCommand(TMainForm& f, const std::string& file = {});

// A documentation file relative to the current directory (or, failing that,
// the program's and the installed data folders), opened by the program the
// desktop associates with it.
void OpenDocumentation(TMainForm& f, const QString& relativePath);

}  // namespace tramelo
