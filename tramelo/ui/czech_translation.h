#pragma once
// Qt's own texts (the file and colour dialogs, edit-field context menus) in
// Czech like the rest of the program.  Message boxes set their framework
// captions and buttons themselves, so the translation leaves them English.
class QCoreApplication;

namespace tramelo {

// False when Qt's Czech translation (Debian: qt6-translations-l10n) is not installed.
bool InstallCzechQtTranslation(QCoreApplication& app);

}  // namespace tramelo
