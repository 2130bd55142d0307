/*
 * Finds shipped data files by searching a list of folders in order, and picks the settings file
 * path according to whether the program's folder can be written.
 */
#include "ui/data_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "view/settings_record.h"

namespace orbelin {

QStringList DataFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{QDir::currentPath(), programFolder,
                        QDir::cleanPath(programFolder + QStringLiteral("/../share/orbelin"))};
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(base + QStringLiteral("/orbelin"));
    // removeDuplicates keeps the first occurrence, so a folder listed twice, such as a program
    // folder that is also the working directory, keeps its earlier place.
    folders.removeDuplicates();
    return folders;
}

std::string FindDataFile(const std::string& name) { return FindDataFile(name, DataFolders()); }

std::string FindDataFile(const std::string& name, const QStringList& folders)
{
    const QString wanted = QString::fromStdString(name);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(wanted);
        // isFile skips directories of the same name.
        if (QFileInfo(path).isFile()) return path.toStdString();
    }
    return name;
}

std::string SettingsFileLocation()
{
    const QString program = QCoreApplication::applicationFilePath();
    const bool writable = QFileInfo(QFileInfo(program).absolutePath()).isWritable();
    QString configFolder;
    if (!writable) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!base.isEmpty()) {
            configFolder = QDir::cleanPath(base + QStringLiteral("/orbelin"));
            // The folder is created before its path is used so the later write can succeed; an
            // empty base leaves configFolder empty, and the file then goes beside the program.
            QDir().mkpath(configFolder);
        }
    }
    return SettingsFilePath(program.toStdString(), writable, configFolder.toStdString());
}

}  // namespace orbelin
