#pragma once
// Where Tramelo finds the files it ships with (the documentation) when it is
// installed rather than run from its build folder.
#include <QString>
#include <QStringList>

namespace tramelo {

// The folders searched, in order: the current directory (where the program
// always looked first), the program's own folder, the installed data folder
// beside it (../share/tramelo) and the desktop's data folders
// ($XDG_DATA_HOME, $XDG_DATA_DIRS, each with tramelo/).
QStringList DataFolders();
// Tests of the program's own rule (the current directory only) turn the other
// places off.
void LookInCurrentDirectoryOnly(bool only);
// The absolute path of the first existing `relativePath` in those folders;
// empty when there is none.
QString FindDataFile(const QString& relativePath);

}  // namespace tramelo
