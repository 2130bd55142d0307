#include "ui/qt_text_hook.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace tramelo {

QtTextHook::QtTextHook()
{
    font_.setPixelSize(12);
    // Text must be set as whole pixels of the font colour: a picture that is
    // later xor-drawn over has to come back exactly.
    font_.setStyleStrategy(QFont::NoAntialias);
}

void QtTextHook::DrawText(RasterCanvas& canvas, int x, int y, std::string_view text)
{
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font_);
    const int w = metrics.horizontalAdvance(s);
    const int h = metrics.height();
    if (w <= 0 || h <= 0) return;

    QImage mask(w, h, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        QPainter painter(&mask);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), s);
    }
    const bool opaque = canvas.BrushStyleValue() == BrushStyle::Solid;
    for (int row = 0; row < h; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
        for (int col = 0; col < w; ++col) {
            if (qRed(line[col]) < 128)
                canvas.SetPixel(x + col, y + row, canvas.FontColour());
            else if (opaque)
                canvas.SetPixel(x + col, y + row, canvas.BrushColour());
        }
    }
}

}  // namespace tramelo
