#include "ui/gl_probe.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace orbelin {

bool OpenGLAvailable()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create()) return false;
    const bool current = context.makeCurrent(&surface);
    if (current) context.doneCurrent();
    return current;
}

}  // namespace orbelin
