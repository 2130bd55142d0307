#pragma once
#include <QOpenGLWidget>
#include <cstddef>

namespace orbelin {

struct MapView;

// The main window's relief view: it owns an OpenGL context and shows the
// view's relief, the mesh compiled into one display list, drawn with the
// view's angles and distance.
// Dragging turns the relief (left button) or moves it (right button).
class ReliefView : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit ReliefView(MapView& view, QWidget* parent = nullptr);
    ~ReliefView() override;

    void BuildRelief();   // compile the view's current mesh
    void RenderRelief();  // draw it again with the current camera
    std::size_t CornersCompiled() const { return corners_; }
    // While workers write the map, paints show the last list and read nothing.
    void HoldMesh(bool hold) { hold_ = hold; }

signals:
    void cameraChanged();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Compile();

    MapView& view_;
    unsigned list_ = 0;
    bool dirty_ = true;
    bool hold_ = false;
    std::size_t corners_ = 0;
};

}  // namespace orbelin
