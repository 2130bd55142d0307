/*
 * Paints the label's text with its middle elided to the contents width, recomputed at each paint,
 * and asks for no more width than one ellipsis so the panel can shrink.
 */
#include "ui/elided_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace orbelin {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

QString ElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")), QLabel::minimumSizeHint().height()};
}

bool ElidedLabel::event(QEvent* event)
{
    // the tooltip follows whatever text was set last
    if (event->type() == QEvent::ToolTip) setToolTip(text());
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn with the label's own alignment, palette and enabled state so it looks like a plain
    // QLabel.
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}

}  // namespace orbelin
