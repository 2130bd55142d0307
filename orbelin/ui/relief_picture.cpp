/*
 * Turns the relief into a saved picture. RenderReliefOffscreen draws the view into a framebuffer
 * on a hidden surface. OpaqueReliefPicture forces every pixel's top byte to full.
 * WriteReliefPictureReason repacks Qt's pixels into the 0x00BBGGRR order the BMP writer takes.
 * Only the rendering needs OpenGL, and it makes and releases its own context, so the other two
 * work on any QImage.
 */
#include "ui/relief_picture.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>
#include <cstdint>
#include <vector>

#include "ui/relief_gl.h"
#include "view/bmp_writer.h"
#include "view/relief_mesh.h"
#include "view/relief_projection.h"

namespace orbelin {

QImage OpaqueReliefPicture(const QImage& rendered)
{
    if (rendered.isNull()) return {};
    // Converting to ARGB32 first gives every source format one 32-bit QRgb per pixel, which the
    // scanline cast below relies on.
    QImage picture = rendered.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Full alpha is set on every pixel before the RGB32 conversion, so no colour is handled as
        // partly transparent.
        for (int x = 0; x < picture.width(); ++x) line[x] |= 0xFF000000u;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

std::optional<std::string> WriteReliefPictureReason(const QImage& picture, const std::string& path)
{
    if (picture.isNull()) return "obrázek reliéfu se nepodařilo vykreslit";
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Red goes to the lowest byte and blue to bits 16..23: QRgb 0xFF102030 (red 0x10, green
        // 0x20, blue 0x30) becomes 0x00302010.
        for (int x = 0; x < picture.width(); ++x)
            pixels.push_back(static_cast<std::uint32_t>(qRed(line[x])) |
                             static_cast<std::uint32_t>(qGreen(line[x])) << 8 |
                             static_cast<std::uint32_t>(qBlue(line[x])) << 16);
    }
    // The vector holds exactly width × height entries, row by row from the top, as EncodeBmp
    // indexes them.
    return WriteBmpReason(path, picture.width(), picture.height(), pixels);
}

QImage RenderReliefOffscreen(const MapView& view, int width, int height)
{
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    // A surface or context that cannot be made gives a null image.
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return {};

    QImage picture;
    {
        QOpenGLFramebufferObject target(width, height, QOpenGLFramebufferObject::Depth);
        if (target.isValid() && target.bind()) {
            SetReliefViewport(width, height);
            const unsigned list = InitReliefGl();
            const ReliefProjection projection = ReliefProjectionFor(width, height);
            CompileRelief(list, BuildReliefMesh(view, projection.meshWidth, projection.meshHeight),
                          projection.fieldOfViewY, projection.aspect);
            DrawRelief(list, view);
            // The pixels are read back before the display list is deleted; if the framebuffer is
            // invalid or cannot be bound, picture stays null.
            picture = OpaqueReliefPicture(target.toImage());
            DeleteReliefList(list);
        }
    }
    context.doneCurrent();
    return picture;
}

}  // namespace orbelin
