/*
 * Reads a whole PNG file into memory and passes it to libpng through a custom read callback. It
 * collects the header's size, depth and colour type, every row untransformed, and all text chunks.
 * An empty or missing file, or any libpng error, gives a result with Ok false and no data.
 */
#pragma once
// Reads a PNG file back through libpng, as any other program would: its
// header, its text chunks and its rows as stored.
#include <png.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/files/read_file.h"

namespace tramelo {

struct TReadPng {
    bool Ok = false;
    unsigned Width = 0, Height = 0;
    int BitDepth = 0, ColourType = 0;
    std::map<std::string, std::string> Text;
    std::vector<std::vector<unsigned char>> Rows;
};

struct TPngSource {
    std::string Bytes;
    std::size_t At = 0;
};

// When fewer bytes remain than libpng asks for, png_error jumps back to the setjmp in ReadPngFile.
// At never passes the size, so the subtraction cannot wrap.
inline void ReadPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* source = static_cast<TPngSource*>(png_get_io_ptr(png));
    if (source->Bytes.size() - source->At < length) png_error(png, "truncated");
    std::memcpy(data, source->Bytes.data() + source->At, length);
    source->At += length;
}

inline TReadPng ReadPngFile(const std::string& path)
{
    TReadPng out;
    TPngSource source{ReadFileBytes(path)};
    if (source.Bytes.empty()) return out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping here. The read structures are freed and a default result is
    // returned, dropping anything read so far.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return TReadPng{};
    }
    png_set_read_fn(png, &source, ReadPngBytes);
    png_read_info(png, info);
    out.Width = png_get_image_width(png, info);
    out.Height = png_get_image_height(png, info);
    out.BitDepth = png_get_bit_depth(png, info);
    out.ColourType = png_get_color_type(png, info);
    // No transforms are set, so each row has png_get_rowbytes bytes exactly as stored, with 16-bit
    // samples in the file's big-endian order.
    out.Rows.assign(out.Height, std::vector<unsigned char>(png_get_rowbytes(png, info)));
    for (auto& row : out.Rows) png_read_row(png, row.data(), nullptr);
    png_read_end(png, info);
    png_textp text = nullptr;
    // Text is collected after png_read_end, so chunks stored after the image data are included.
    // The iTXt length is used when set, and the plain text length otherwise.
    const int count = png_get_text(png, info, &text, nullptr);
    for (int i = 0; i < count; ++i)
        out.Text[text[i].key] =
            std::string(text[i].text, text[i].itxt_length ? text[i].itxt_length : text[i].text_length);
    png_destroy_read_struct(&png, &info, nullptr);
    out.Ok = true;
    return out;
}

}  // namespace tramelo
