#pragma once
// The main window's commands that run the document commands, the delete-all
// commands and the dialogs of probabilities, listing, export and
// import: each checks its precondition and forwards to the plain code.
#include <QString>
#include <string>

#include "files/document_commands.h"

namespace tramelo {

class MainWindow;

// What the windows show after the scene was replaced or emptied.
TDocumentEvents EditWindowEvents(MainWindow& f);
TDocumentCommands DocumentCommands(MainWindow& f);
// "Ulo&žit a konec" and "Zavřít &a konec": the frame closes when the command says so.
void SaveAndExit(MainWindow& f);
void CloseAndExit(MainWindow& f);

void DeleteAllObjects(MainWindow& f);
void DeleteAllIncludingMain(MainWindow& f);

void ShowProbabilityDialog(MainWindow& f);
void ShowTransformationListing(MainWindow& f);
void RunExportCommand(MainWindow& f);
// A given `file` (a dropped one) takes the place of the file dialog.
void RunImportCommand(MainWindow& f, const std::string& file = {});

// A documentation file relative to the current directory (or, failing that,
// the program's and the installed data folders), opened by the program the
// desktop associates with it.
void OpenDocumentation(MainWindow& f, const QString& relativePath);

}  // namespace tramelo
