#pragma once
// Where Orbelin finds the files it ships with and where it keeps its settings
// when it is installed rather than run from its build folder.
#include <QStringList>
#include <string>

namespace orbelin {

// The folders searched for a shipped file, in order: the current directory
// (where the program always looked first), the program's own folder, the
// installed data folder beside it (../share/orbelin) and the desktop's data
// folders ($XDG_DATA_HOME, $XDG_DATA_DIRS, each with orbelin/).
QStringList DataFolders();
// The first of those folders that holds `name`, joined with it; `name` itself
// when none does, so the caller's message names the file it wanted.
std::string FindDataFile(const std::string& name);
std::string FindDataFile(const std::string& name, const QStringList& folders);
// The settings file: beside the program when its folder can be written,
// otherwise in $XDG_CONFIG_HOME/orbelin (~/.config/orbelin), created when needed.
std::string SettingsFileLocation();

}  // namespace orbelin
