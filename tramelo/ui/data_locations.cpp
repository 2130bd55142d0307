/*
 * Finds the program's data files by searching an ordered list of folders and returning the first
 * match, with a switch that narrows the search to the current directory.
 */
#include "ui/data_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tramelo {

namespace {
// Process-wide state, read on each DataFolders call; false gives the full search list.
bool currentDirectoryOnly = false;
}  // namespace

void LookInCurrentDirectoryOnly(bool only) { currentDirectoryOnly = only; }

QStringList DataFolders()
{
    if (currentDirectoryOnly) return {QDir::currentPath()};
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{QDir::currentPath(), programFolder,
                        QDir::cleanPath(programFolder + QStringLiteral("/../share/tramelo"))};
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(base + QStringLiteral("/tramelo"));
    // The first occurrence is kept, so the search order holds when the program runs from an
    // installed folder.
    folders.removeDuplicates();
    return folders;
}

QString FindDataFile(const QString& relativePath)
{
    for (const QString& folder : DataFolders()) {
        QString path = QDir(folder).absoluteFilePath(relativePath);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

}  // namespace tramelo
