/*
 * Encodes packed 0x00BBGGRR pixels as an uncompressed 24-bit BMP in memory, then hands the bytes
 * to the staged file writer. WriteBmp only reduces the reason to success or failure.
 */
#include "view/bmp_writer.h"

#include "view/file_bytes.h"

namespace orbelin {

namespace {
// Writes v little-endian into size bytes starting at at; out must already be long enough.
void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v, int size)
{
    for (int k = 0; k < size; ++k) out[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}
}  // namespace

std::vector<std::uint8_t> EncodeBmp(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    constexpr std::uint32_t kHeaders = 14 + 40;
    // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    // The buffer starts zeroed, so row padding, the reserved fields and the compression field (0,
    // no compression) need no writes.
    std::vector<std::uint8_t> out(kHeaders + imageBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put(out, 2, kHeaders + imageBytes, 4);
    Put(out, 10, kHeaders, 4);
    Put(out, 14, 40, 4);
    Put(out, 18, static_cast<std::uint32_t>(width), 4);
    Put(out, 22, static_cast<std::uint32_t>(height), 4);  // positive: rows stored bottom-up
    Put(out, 26, 1, 2);
    Put(out, 28, 24, 2);
    Put(out, 34, imageBytes, 4);
    Put(out, 38, 2835, 4);  // 72 dpi
    Put(out, 42, 2835, 4);
    for (int y = 0; y < height; ++y) {
        // Input row y, counted from the top, goes to file row height − 1 − y.
        std::uint8_t* row = out.data() + kHeaders + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            // pixels must hold at least width × height entries.
            const std::uint32_t c = pixels[static_cast<std::size_t>(y) * width + x];
            row[3 * x] = static_cast<std::uint8_t>(c >> 16);  // blue
            row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(c);  // red
        }
    }
    return out;
}

std::optional<std::string> WriteBmpReason(const std::string& path, int width, int height,
                                          const std::vector<std::uint32_t>& pixels)
{
    return WriteFileBytesReason(path, EncodeBmp(width, height, pixels));
}

bool WriteBmp(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels)
{
    return !WriteBmpReason(path, width, height, pixels);
}

}  // namespace orbelin
