/*
 * Keeps the 2D view's picture in an RGB32 image and turns mouse input into signals: a press
 * reports a click and may begin a middle-button drag, moves shift the drawn image, a release emits
 * the whole move, and the wheel adds up angle into notches.
 */
#include "ui/map_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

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
            // Red sits in the low byte, so 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
            line[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    update();
}

void MapPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // While the picture is shifted, the strip it uncovers is painted black so no old pixels show
    // there.
    if (!dragOffset_.isNull()) painter.fillRect(rect(), Qt::black);
    painter.drawImage(dragOffset_, image_);
}

void MapPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Every button reports its click, the middle one included, before a drag can begin.
    emit clicked(p.x(), p.y());
    if (event->button() == Qt::MiddleButton) {
        dragging_ = true;
        dragStart_ = p;
        dragOffset_ = {};
    }
}

void MapPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::MiddleButton)) return;
    dragOffset_ = event->position().toPoint() - dragStart_;
    update();
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::MiddleButton) return;
    dragging_ = false;
    const QPoint moved = event->position().toPoint() - dragStart_;
    dragOffset_ = {};
    update();
    if (!moved.isNull()) emit middleDragged(moved.x(), moved.y());
}

void MapPicture::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint p = event->position().toPoint();
    // The position is clamped so that an event at the very edge still names a pixel inside the
    // picture.
    const int x = std::clamp(p.x(), 0, kSide - 1);
    const int y = std::clamp(p.y(), 0, kSide - 1);
    // A mouse notch is 120; finer wheels add up to one.
    wheelTurn_ += event->angleDelta().y();
    // A turn of 240 in one event gives two notches, and two turns of 60 give one between them.
    while (wheelTurn_ >= 120) {
        wheelTurn_ -= 120;
        emit wheelTurned(x, y, true);
    }
    while (wheelTurn_ <= -120) {
        wheelTurn_ += 120;
        emit wheelTurned(x, y, false);
    }
}

}  // namespace orbelin
