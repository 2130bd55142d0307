#pragma once
// Our colours and pixels are 0x00BBGGRR (red in the lowest byte); Qt's are ARGB.
#include <QColor>
#include <QImage>
#include <cstdint>

namespace tramelo {

inline QColor QColorFromBgr(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

inline std::uint32_t BgrFromQColor(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

// One row of 0x00BBGGRR pixels into Qt's 0xFFRRGGBB.
inline void ConvertBgrRow(const std::uint32_t* src, QRgb* dst, int count)
{
    for (int x = 0; x < count; ++x) {
        const std::uint32_t c = src[x];
        dst[x] = 0xFF000000u | (c & 0x0000FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
    }
}

// A picture of 0x00BBGGRR pixels as an RGB image (row-major, width * height).
QImage ImageFromBgrPixels(const std::uint32_t* pixels, int width, int height);

}  // namespace tramelo
