#pragma once
// Shows a raster picture at one pixel per pixel and reports the mouse in
// picture pixels. Only the exposed part is converted at each paint, so a
// mouse move that touches a few pixels stays cheap on a 2048 x 1536 picture.
#include <QWidget>
#include <optional>

namespace tramelo {

class RasterCanvas;

class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(const RasterCanvas& canvas, QWidget* parent);

    // Scrolls the scroll area holding the picture so that `pixel` sits in the
    // middle of the view; a picture not yet shown does so when it first is.
    void CentreOn(QPoint pixel);

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    // After the press that a double click also is.
    void DoubleClicked(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ScrollTo(QPoint pixel);

    const RasterCanvas& canvas_;
    std::optional<QPoint> pendingCentre_;
};

}  // namespace tramelo
