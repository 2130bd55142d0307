/*
 * Shows a RasterCanvas pixel for pixel as a fixed-size widget meant to sit inside a QScrollArea.
 * Mouse presses, double clicks and moves become signals carrying widget coordinates. Centring on a
 * pixel is deferred until the widget is shown and laid out.
 */
#include "ui/picture_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "model/raster_canvas.h"
#include "ui/colour_convert.h"

namespace tramelo {

PictureView::PictureView(const RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    // The size matches the canvas, so the scroll area scrolls the picture instead of scaling it.
    setFixedSize(canvas.Width(), canvas.Height());
    // Without tracking, MouseMove would fire only while a button is held.
    setMouseTracking(true);
    // Marked opaque because paintEvent fills the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::CentreOn(QPoint pixel)
{
    if (isVisible()) {
        ScrollTo(pixel);
    } else {
        pendingCentre_ = pixel;
    }
}

void PictureView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!pendingCentre_) return;
    // the scroll area learns its size while the window is laid out: scroll after that
    QTimer::singleShot(0, this, [this] {
        if (!pendingCentre_) return;
        ScrollTo(*pendingCentre_);
        pendingCentre_.reset();
    });
}

void PictureView::ScrollTo(QPoint pixel)
{
    // The widget's parent is the area's viewport, whose parent is the area. Outside a scroll area
    // nothing happens and any pending centre stays.
    auto* area = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    if (!area) return;
    pendingCentre_.reset();
    const QSize view = area->viewport()->size();
    // Puts the pixel in the middle of the viewport: centring x 1024 in a 600-pixel-wide viewport
    // sets the bar to 724. QScrollBar clamps values outside its range.
    area->horizontalScrollBar()->setValue(pixel.x() - view.width() / 2);
    area->verticalScrollBar()->setValue(pixel.y() - view.height() / 2);
}

void PictureView::paintEvent(QPaintEvent* event)
{
    // Clipped to the widget so the row reads below stay inside the canvas.
    const QRect r = event->rect().intersected(rect());
    if (r.isEmpty()) return;
    QImage part(r.width(), r.height(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        // Pixels are row-major with Width() entries per row.
        const Colour* src = canvas_.Pixels() + static_cast<std::size_t>(r.top() + y) * canvas_.Width() + r.left();
        ConvertBgrRow(src, reinterpret_cast<QRgb*>(part.scanLine(y)), r.width());
    }
    QPainter painter(this);
    painter.drawImage(r.topLeft(), part);
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), p.x(), p.y());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // the second press of a double click still counts as a click of its own
    mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    emit DoubleClicked(event->button(), p.x(), p.y());
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}

}  // namespace tramelo
