#include "ui/map_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbelin {

MapPicture::MapPicture(QWidget* parent) : QWidget(parent), image_(kSide, kSide, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
    setFixedSize(kSide, kSide);
    setCursor(Qt::CrossCursor);
}

void MapPicture::Show(const std::uint32_t* pixels)
{
    for (int y = 0; y < kSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t c = pixels[y * kSide + x];
            line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    update();
}

void MapPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void MapPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit clicked(p.x(), p.y());
}

}  // namespace orbelin
