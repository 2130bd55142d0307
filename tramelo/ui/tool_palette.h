#pragma once
// A small always-on-top tool window of flat picture buttons with a one-line
// status bar that names the key of the button under the pointer.
#include <QString>
#include <QWidget>
#include <functional>

class QStatusBar;
class QToolButton;

namespace tramelo {

class ToolPalette : public QWidget {
    Q_OBJECT
public:
    ToolPalette(QWidget* parent, const QString& className, const QString& caption, const QString& hint,
                const QString& backgroundStatus);

    QToolButton* AddButton(const QString& name, int left, int top, const QString& glyph, const QString& hint,
                           const QString& status, std::function<void()> click,
                           Qt::CursorShape cursor = Qt::ArrowCursor);
    QStatusBar* statusPanel;

protected:
    bool event(QEvent* e) override;

private:
    QString backgroundStatus_;
};

}  // namespace tramelo
