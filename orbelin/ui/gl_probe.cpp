/*
 * Reports whether OpenGL can be used by making a context current on an offscreen surface; it needs
 * a running QGuiApplication, since it asks for the platform name.
 */
#include "ui/gl_probe.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QStringList>

namespace orbelin {

bool OpenGLAvailable()
{
    // Platforms whose windows are plain memory pictures: no OpenGL widget there.
    static const QStringList rasterOnly = {QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                           QStringLiteral("vnc"), QStringLiteral("linuxfb")};
    if (rasterOnly.contains(QGuiApplication::platformName())) return false;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create()) return false;
    const bool current = context.makeCurrent(&surface);
    // The context is released before it and the surface go out of scope.
    if (current) context.doneCurrent();
    return current;
}

}  // namespace orbelin
