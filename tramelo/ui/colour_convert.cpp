/*
 * Turns a whole picture of 0x00BBGGRR pixels into an opaque RGB32 QImage, converting one scanline
 * at a time with ConvertBgrRow.
 */
#include "ui/colour_convert.h"

namespace tramelo {

QImage ImageFromBgrPixels(const std::uint32_t* pixels, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Rows follow each other with width pixels apiece.
        const std::uint32_t* src = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        ConvertBgrRow(src, reinterpret_cast<QRgb*>(image.scanLine(y)), width);
    }
    return image;
}

}  // namespace tramelo
