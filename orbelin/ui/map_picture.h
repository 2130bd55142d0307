#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace orbelin {

// The 200 x 200 picture of the 2D view: shows packed 0x00BBGGRR pixels and
// reports clicks in picture pixels.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace orbelin
