#include "ui/picture_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "model/raster_canvas.h"
#include "ui/colour_convert.h"

namespace tramelo {

TPictureView::TPictureView(const RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    setFixedSize(canvas.Width(), canvas.Height());
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureView::paintEvent(QPaintEvent* event)
{
    const QRect r = event->rect().intersected(rect());
    if (r.isEmpty()) return;
    QImage part(r.width(), r.height(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        const Colour* src = canvas_.Pixels() + static_cast<std::size_t>(r.top() + y) * canvas_.Width() + r.left();
        ConvertBgrRow(src, reinterpret_cast<QRgb*>(part.scanLine(y)), r.width());
    }
    QPainter painter(this);
    painter.drawImage(r.topLeft(), part);
}

void TPictureView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), p.x(), p.y());
}

void TPictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // the second press of a double click still counts as a click of its own
    mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    emit DoubleClicked(event->button(), p.x(), p.y());
}

void TPictureView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}

}  // namespace tramelo
