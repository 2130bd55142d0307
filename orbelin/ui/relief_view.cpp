#include "ui/relief_view.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include "ui/relief_gl.h"
#include "view/relief_mesh.h"
#include "view/relief_projection.h"

namespace orbelin {

ReliefView::ReliefView(MapView& view, QWidget* parent) : QOpenGLWidget(parent), view_(view)
{
    // Display lists and glBegin need the compatibility profile.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    setFormat(format);
}

ReliefView::~ReliefView()
{
    QOpenGLContext* current = context();
    if (current == nullptr) return;
    // The base class destroys the context after this frame is gone.
    disconnect(current, nullptr, this, nullptr);
    if (list_ != 0) {
        makeCurrent();
        DeleteReliefList(list_);
        doneCurrent();
    }
}

void ReliefView::BuildRelief()
{
    dirty_ = true;
    if (list_ == 0 || hold_) return;  // compiled as soon as the context exists
    makeCurrent();
    Compile();
    doneCurrent();
}

void ReliefView::RenderRelief() { update(); }

void ReliefView::Compile()
{
    // Not stretched in a frame that is not square.
    const ReliefProjection projection = ReliefProjectionFor(width(), height());
    const ReliefMesh mesh = BuildReliefMesh(view_, projection.meshWidth, projection.meshHeight);
    CompileRelief(list_, mesh, projection.fieldOfViewY, projection.aspect);
    corners_ = mesh.CornerCount();
    dirty_ = false;
}

void ReliefView::initializeGL()
{
    // A new context (first show, or the frame moved to another window) starts
    // from OpenGL's defaults and needs its own list.
    list_ = InitReliefGl();
    dirty_ = true;
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { list_ = 0; });
}

void ReliefView::resizeGL(int, int)
{
    // The heights follow the frame's width, so a new size needs a new list.
    dirty_ = true;
}

void ReliefView::paintGL()
{
    if (dirty_ && !hold_) Compile();
    DrawRelief(list_, view_);
}

void ReliefView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    ReliefMouseDown(view_, p.x(), p.y());
}

void ReliefView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const Qt::MouseButtons held = event->buttons();
    if (ReliefMouseMove(view_, p.x(), p.y(), held & Qt::LeftButton, held & Qt::RightButton)) {
        emit cameraChanged();
        RenderRelief();
    }
}

void ReliefView::mouseReleaseEvent(QMouseEvent*) { ReliefMouseUp(view_); }

}  // namespace orbelin
