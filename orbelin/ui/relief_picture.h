#pragma once
// The relief as a picture: made opaque for saving, written as a BMP file, and
// rendered without any window for the command line.
#include <QImage>
#include <optional>
#include <string>

namespace orbelin {

struct MapView;

// The colours' fourth byte is no opacity: drop it so the picture keeps its colours.
QImage OpaqueReliefPicture(const QImage& rendered);
// Nothing, or the Czech reason why the file could not be written.
std::optional<std::string> WriteReliefPictureReason(const QImage& picture, const std::string& path);
// The relief of a width x height frame on an off-screen surface; null when no
// OpenGL context can be made.
QImage RenderReliefOffscreen(const MapView& view, int width, int height);

}  // namespace orbelin
