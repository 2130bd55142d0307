/*
 * Builds the bytes of an uncompressed 24-bit BMP from a RasterCanvas and writes them through
 * WriteFileAtomically. A 14-byte file header and a 40-byte info header come first, followed by the
 * rows from the bottom one up, each padded with zeros to a multiple of 4 bytes.
 */
#include "files/bmp_file.h"

#include <cstdint>

namespace tramelo {

namespace {

// Little-endian, low byte first; only the low 16 bits of v are written.
void PutU16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

constexpr std::uint32_t kHeaderSize = 14 + 40;

}  // namespace

std::string BmpBytes(const RasterCanvas& picture)
{
    const std::uint32_t width = static_cast<std::uint32_t>(picture.Width());
    const std::uint32_t height = static_cast<std::uint32_t>(picture.Height());
    // Rounds each row up to 4 bytes: a width of 5 gives 15 bytes, stored as 16.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;

    std::string out;
    out.reserve(kHeaderSize + imageSize);
    out += "BM";
    PutU32(out, kHeaderSize + imageSize);
    PutU32(out, 0);  // reserved
    PutU32(out, kHeaderSize);
    PutU32(out, 40);
    PutU32(out, width);
    PutU32(out, height);  // positive: bottom row first
    PutU16(out, 1);       // planes
    PutU16(out, 24);      // bits per pixel
    PutU32(out, 0);       // no compression
    PutU32(out, imageSize);
    PutU32(out, 0);  // pixels per metre, x and y: unspecified
    PutU32(out, 0);
    PutU32(out, 0);  // no palette
    PutU32(out, 0);

    const Colour* pixels = picture.Pixels();
    // row-- > 0 runs from height − 1 down to 0 without unsigned wraparound; a height of 0 writes
    // no rows.
    for (std::uint32_t row = height; row-- > 0;) {
        const Colour* line = pixels + static_cast<std::size_t>(row) * width;
        for (std::uint32_t x = 0; x < width; ++x) {
            const Colour c = line[x];  // 0x00BBGGRR, stored as blue, green, red
            out += static_cast<char>((c >> 16) & 0xFF);
            out += static_cast<char>((c >> 8) & 0xFF);
            out += static_cast<char>(c & 0xFF);
        }
        // Zero padding up to the stride, one byte for a width of 5.
        out.append(stride - width * 3, '\0');
    }
    return out;
}

TWriteResult WriteBmpFile(const std::string& path, const RasterCanvas& picture)
{
    return WriteFileAtomically(path, BmpBytes(picture));
}

}  // namespace tramelo
