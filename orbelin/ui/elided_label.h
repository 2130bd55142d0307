#pragma once
#include <QLabel>

namespace orbelin {

// A status panel text that never pushes the window wider: when the panel is
// too narrow the middle of the text gives way to an ellipsis, and the whole
// text shows as the tooltip. text() stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // What the panel shows in its present width.
    QString ShownText() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orbelin
