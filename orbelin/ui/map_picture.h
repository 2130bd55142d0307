#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace orbelin {

// The 200 x 200 picture of the 2D view: shows packed 0x00BBGGRR pixels and
// reports clicks in picture pixels, wheel turns (one per notch) and drags
// with the middle button, which move the shown picture while they last.
class MapPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 200;

    explicit MapPicture(QWidget* parent = nullptr);

    // Row-major kSide x kSide pixels.
    void Show(const std::uint32_t* pixels);
    const QImage& Image() const { return image_; }

signals:
    void clicked(int x, int y);
    void wheelTurned(int x, int y, bool in);  // in: away from the user
    void middleDragged(int dx, int dy);       // pixels, on release

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage image_;
    bool dragging_ = false;
    QPoint dragStart_;
    QPoint dragOffset_;
    int wheelTurn_ = 0;  // eighths of a degree not yet made into a notch
};

}  // namespace orbelin
