/*
 * Builds a small tool window that stays above other windows and has a fixed size: an 84-pixel area
 * for buttons above a status bar whose height comes from its own size hint. Callers place each
 * button at absolute coordinates through AddButton and pass the action to run on click. Status
 * tips from the buttons are caught in event() and shown in the palette's own bar. The background
 * status text comes back whenever a tip is empty or the pointer enters or moves over the palette
 * itself.
 */
#include "ui/tool_palette.h"

#include <QEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>

#include "ui/glyphs.h"

namespace tramelo {

namespace {
constexpr int kButtonArea = 84;  // three rows of buttons from the top
}

ToolPalette::ToolPalette(QWidget* parent, const QString& className, const QString& caption, const QString& hint,
                         const QString& backgroundStatus)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), backgroundStatus_(backgroundStatus)
{
    setObjectName(className);
    setWindowTitle(caption);
    setToolTip(hint);
    // Without tracking, MouseMove would only arrive while a mouse button is held, so event() could
    // not restore the background text on plain movement.
    setMouseTracking(true);
    statusPanel = new QStatusBar(this);
    statusPanel->setObjectName(QStringLiteral("statusPanel"));
    statusPanel->setSizeGripEnabled(false);
    // No layout is used, so the window height is set by hand as 84 plus this height, and the bar
    // sits directly under the button area.
    const int barHeight = statusPanel->sizeHint().height();
    setFixedSize(144, kButtonArea + barHeight);
    statusPanel->setGeometry(0, kButtonArea, 144, barHeight);
}

QToolButton* ToolPalette::AddButton(const QString& name, int left, int top, const QString& glyph, const QString& hint,
                                    const QString& status, std::function<void()> click, Qt::CursorShape cursor)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setGeometry(left, top, 25, 25);
    button->setIcon(Glyph(glyph));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(hint);
    button->setStatusTip(status);
    button->setCursor(cursor);
    // The lambda takes ownership of the moved function, so the caller's copy may go away after
    // this call.
    connect(button, &QToolButton::clicked, this, [click = std::move(click)] { click(); });
    return button;
}

bool ToolPalette::event(QEvent* e)
{
    // The palette's own status bar shows the key; the tip stops here.
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        // An empty tip, as Qt sends when the pointer leaves a button with a status tip, puts the
        // background text back instead of blanking the bar.
        statusPanel->showMessage(tip.isEmpty() ? backgroundStatus_ : tip);
        return true;
    }
    // The event still goes on to QWidget afterwards, so the usual enter and move handling is kept.
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) statusPanel->showMessage(backgroundStatus_);
    return QWidget::event(e);
}

}  // namespace tramelo
