/*
 * Implements TPrompts with modal Qt dialogs parented to parent_, which SetParent may change after
 * construction. The message boxes are built with explicit buttons and fixed English captions, so
 * each answer is read from which button was clicked rather than from a standard button code. The
 * file choosers start in the process's current directory and take the model's pipe-separated
 * filter through QtFileFilter. Each chooser and the colour dialog turn a cancel into an empty
 * optional.
 */
#include "ui/qt_prompts.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "ui/colour_convert.h"

namespace tramelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Modal box with a single OK button; the answer is not used.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const std::string& text)
{
    QMessageBox box(icon, caption, Q(text), QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

std::string FromQ(const QString& s) { return s.toStdString(); }

}  // namespace

// Parts come in pairs of a description and its patterns; a trailing description with no patterns
// is dropped. Example: "Name|*.ext|Other|*.a;*.b" splits into four parts. Pair 0 gives "Name
// (*.ext)", and pair 1 turns "*.a;*.b" into "*.a *.b" and gives "Other (*.a *.b)"; the two are
// joined with ";;". A description that already contains "(" is used as it stands, without its
// patterns added.
QString QtFileFilter(const std::string& filter)
{
    const QStringList parts = Q(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses of the description.
        out << (parts[i].contains(QLatin1Char('(')) ? parts[i]
                                                    : parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

// Yes is the default. Anything other than a click on Yes, including closing the box, returns
// false.
bool QtPrompts::Confirm(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), Q(text), QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

TSaveAnswer QtPrompts::AskSaveChanges(const std::string& text)
{
    // the framework's own texts, as in the other boxes; the close box or Escape means Cancel
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), Q(text), QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    // When the box is closed, clickedButton is the cancel button or none, so both cases fall
    // through to Cancel.
    if (box.clickedButton() == yes) return TSaveAnswer::Yes;
    if (box.clickedButton() == no) return TSaveAnswer::No;
    return TSaveAnswer::Cancel;
}

void QtPrompts::Error(const std::string& text)
{
    ShowBox(parent_, QMessageBox::Critical, QStringLiteral("Error"), text);
}
void QtPrompts::Information(const std::string& text)
{
    ShowBox(parent_, QMessageBox::Information, QStringLiteral("Information"), text);
}
void QtPrompts::Warning(const std::string& text)
{
    ShowBox(parent_, QMessageBox::Warning, QStringLiteral("Warning"), text);
}
void QtPrompts::Message(const std::string& text)
{
    ShowBox(parent_, QMessageBox::NoIcon, QStringLiteral("Tramelo"), text);
}

void QtPrompts::DefaultError(const std::string& text) { ShowDefaultError(parent_, Q(text)); }

// The model keeps colours as BGR. QColorDialog returns an invalid colour when cancelled.
std::optional<std::uint32_t> QtPrompts::ChooseColour(std::uint32_t initial)
{
    const QColor chosen = QColorDialog::getColor(QColorFromBgr(initial), parent_);
    if (!chosen.isValid()) return std::nullopt;
    return BgrFromQColor(chosen);
}

std::optional<std::string> QtPrompts::ChooseOpenFile(const TFileChoice& choice)
{
    const QString name =
        QFileDialog::getOpenFileName(parent_, Q(choice.Title), QDir::currentPath(), QtFileFilter(choice.Filter));
    // An empty name means the chooser was cancelled.
    if (name.isEmpty()) return std::nullopt;
    return FromQ(name);
}

std::optional<std::string> QtPrompts::ChooseSaveFile(const TFileChoice& choice)
{
    // A dialog object is used instead of the static call so that the default suffix and the
    // initial name can be set; Qt adds the suffix when the typed name has none.
    QFileDialog dialog(parent_, Q(choice.Title), QDir::currentPath(), QtFileFilter(choice.Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!choice.DefaultExt.empty()) dialog.setDefaultSuffix(Q(choice.DefaultExt));
    if (!choice.InitialName.empty()) dialog.selectFile(Q(choice.InitialName));
    // Cancelling, or accepting with no file, gives no name; otherwise the first selected file is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FromQ(dialog.selectedFiles().constFirst());
}

// The same box as Error, but captioned Tramelo; it needs only a parent widget, not a QtPrompts.
void ShowDefaultError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tramelo"), text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace tramelo
