#pragma once
// One table of the main window's commands: every menu item with its caption,
// key, hint, check mark and handler lives in exactly one row.
#include <QKeySequence>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace tramelo {

class TMainForm;

struct TMenuHeading {
    QString Caption;
    QString Hint;
};

struct TMenuCommand {
    QStringList Path;  // top menu caption, then submenu captions
    QString Name;      // object name of the item, e.g. "Mrizku1"
    QString Caption;   // "-" makes a separator
    QKeySequence Key;
    QString Hint;
    std::optional<bool> Checked;  // set: a checked item starting in that state
    std::function<void()> Handler;
};

// A button of the main window's tool panel; one without a handler stays disabled.
struct TToolCommand {
    QString Name;
    QString Glyph;
    QString Hint;  // "tooltip|status text"
    bool GapAfter = false;
    std::function<void()> Handler;
};

// A key with no menu item of its own: the keys the help buttons' hints name,
// and Escape, which leaves the editing operation in progress.
struct TKeyCommand {
    QString Name;  // object name of its action
    QKeySequence Key;
    std::function<void()> Handler;
};

std::vector<TMenuHeading> MenuHeadings();
std::vector<TMenuCommand> MainCommands(TMainForm& form);
std::vector<TToolCommand> ToolCommands(TMainForm& form);
std::vector<TKeyCommand> KeyCommands(TMainForm& form);

// Builds the menus in table order; returns the items by object name.
// Qt refuses a key carried by two items, so a repeated key is registered on
// its first item only and shown beside the caption of the others (which run
// the same command anyway).
QMap<QString, QAction*> BuildMenus(QMenuBar* bar, const std::vector<TMenuHeading>& headings,
                                   const std::vector<TMenuCommand>& commands);

// Actions of `window` for the keys, working in every window of the program
// like the menu keys; returned by object name.
QMap<QString, QAction*> BuildKeys(QWidget* window, const std::vector<TKeyCommand>& commands);

// The key an item shows, registered or not.
QKeySequence ShownKey(const QAction* action);

}  // namespace tramelo
