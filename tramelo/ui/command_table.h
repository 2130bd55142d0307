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

class MainWindow;

struct MenuHeading {
    QString Caption;
    QString Hint;
};

struct MenuCommand {
    QStringList Path;  // top menu caption, then submenu captions
    QString Name;      // object name of the item, e.g. "Mrizku1"
    QString Caption;   // "-" makes a separator
    QKeySequence Key;
    QString Hint;
    std::optional<bool> Checked;  // set: a checked item starting in that state
    std::function<void()> Handler;
};

// A button of the main window's tool panel; one without a handler stays disabled.
struct ToolCommand {
    QString Name;
    QString Glyph;
    QString Hint;  // "tooltip|status text"
    bool GapAfter = false;
    std::function<void()> Handler;
};

// A key with no menu item of its own: the keys the help buttons' hints name,
// and Escape, which leaves the editing operation in progress.
struct KeyCommand {
    QString Name;  // object name of its action
    QKeySequence Key;
    std::function<void()> Handler;
};

std::vector<MenuHeading> MenuHeadings();
std::vector<MenuCommand> MainCommands(MainWindow& form);
std::vector<ToolCommand> ToolCommands(MainWindow& form);
std::vector<KeyCommand> KeyCommands(MainWindow& form);

// Builds the menus in table order; returns the items by object name.
// Qt refuses a key carried by two items, so a repeated key is registered on
// its first item only and shown beside the caption of the others (which run
// the same command anyway).
QMap<QString, QAction*> BuildMenus(QMenuBar* bar, const std::vector<MenuHeading>& headings,
                                   const std::vector<MenuCommand>& commands);

// Actions of `window` for the keys, working in every window of the program
// like the menu keys; returned by object name.
QMap<QString, QAction*> BuildKeys(QWidget* window, const std::vector<KeyCommand>& commands);

// The key an item shows, registered or not.
QKeySequence ShownKey(const QAction* action);

}  // namespace tramelo
