#include "ui/qt_viewer_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/picture_size_dialog.h"

namespace orbelin {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "Popis (*.x)|*.x" -> "Popis (*.x)": Qt reads the pattern from the parentheses.
QString QtFilter(const std::string& filter)
{
    const auto bar = filter.find('|');
    return Q(bar == std::string::npos ? filter : filter.substr(0, bar));
}

std::optional<std::string> Run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

// The button text is set here, not taken from Qt, so that the Czech
// translation of Qt's own texts leaves the framework's "OK" alone.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const std::string& text)
{
    QMessageBox box(icon, caption, Q(text), QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

void QtViewerPrompts::Message(const std::string& text)
{
    ShowBox(parent_, QMessageBox::Information, QStringLiteral("Orbelin"), text);
}

void QtViewerPrompts::Error(const std::string& text)
{
    ShowBox(parent_, QMessageBox::Critical, QStringLiteral("Error"), text);
}

bool QtViewerPrompts::Confirm(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), Q(text), QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<std::string> QtViewerPrompts::ChooseOpenFile(const FileChoice& choice)
{
    QFileDialog dialog(parent_, QString(), QString(), QtFilter(choice.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

std::optional<std::string> QtViewerPrompts::ChooseSaveFile(const FileChoice& choice)
{
    QFileDialog dialog(parent_, QString(), QString(), QtFilter(choice.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Q(choice.DefaultExt));
    // The overwrite question is the command's own, so scripted answers reach it too.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    return Run(dialog);
}

std::optional<PictureSize> QtViewerPrompts::ChoosePictureSize(PictureSize suggested)
{
    PictureSizeDialog dialog(suggested, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace orbelin
