#include "files/png_file.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace tramelo {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

[[noreturn]] void Fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }
void IgnoreWarning(png_structp, png_const_charp) {}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const char* BackgroundName(TDensityBackground background)
{
    switch (background) {
    case TDensityBackground::Black: return "black";
    case TDensityBackground::Transparent: return "transparent";
    default: return "white";
    }
}

}  // namespace

std::string PngBytes(const TDensityImage& image, const TPngText& text, std::string* error)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        if (error) *error = "out of memory";
        return {};
    }
    // libpng reports through the error callback; an exception leaves it
    // cleanly because no libpng frame holds resources of its own meanwhile.
    try {
        // Room for the raw rows: the file is smaller, so it is never moved
        // while it grows, and the pages left over are never touched.
        out.reserve(image.Bytes.size() + image.Bytes.size() / 256 + 4096);
        png_set_write_fn(png, &out, AppendBytes, NoFlush);
        png_set_IHDR(png, info, png_uint_32(image.Width), png_uint_32(image.Height), image.SixteenBit ? 16 : 8,
                     image.Channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Big pictures: a faster level costs little in size on these mostly flat areas.
        png_set_compression_level(png, 3);
        // No row filter. A density picture is flat background and scattered
        // hits, which no filter predicts: trying all five on every row (the
        // library's default) took 2 to 5 times as long and the file came out
        // 8 to 40% larger on the fern, white, black and 16-bit transparent.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        std::vector<png_text> chunks(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            chunks[i] = png_text{};
            // iTXt carries UTF-8 (a scene's name may well be Czech).
            chunks[i].compression = PNG_ITXT_COMPRESSION_NONE;
            chunks[i].key = const_cast<char*>(text[i].first.c_str());
            chunks[i].text = const_cast<char*>(text[i].second.c_str());
            chunks[i].itxt_length = text[i].second.size();
            chunks[i].lang = nullptr;
            chunks[i].lang_key = nullptr;
        }
        if (!chunks.empty()) png_set_text(png, info, chunks.data(), int(chunks.size()));
        png_write_info(png, info);
        for (int y = 0; y < image.Height; ++y)
            png_write_row(png, const_cast<png_bytep>(image.Bytes.data() + std::size_t(y) * image.RowBytes()));
        png_write_end(png, nullptr);
    } catch (const std::exception& e) {
        png_destroy_write_struct(&png, &info);
        if (error) *error = e.what();
        return {};
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

TWriteResult WritePngFile(const std::string& path, const TDensityImage& image, const TPngText& text)
{
    std::string problem;
    const std::string bytes = PngBytes(image, text, &problem);
    if (bytes.empty()) return {false, "Soubor \"" + path + "\" nelze zapsat: " + problem};
    return WriteFileAtomically(path, bytes);
}

TPngText DensityPngText(const std::string& sceneName, const TDensitySettings& s, const TDensityResult& result)
{
    std::string description = "size=" + std::to_string(s.Width) + "x" + std::to_string(s.Height) +
                              " points=" + std::to_string(s.Points) + " supersample=" + std::to_string(s.Supersample) +
                              " brightness=" + Number(s.Brightness) + " gamma=" + Number(s.Gamma) +
                              " background=" + BackgroundName(s.Background) + " bits=" + (s.SixteenBit ? "16" : "8") +
                              " seed=" + std::to_string(s.Seed) + " view=" + (s.OutputView ? "output" : "fit") +
                              " transform=" + (s.TransformEnabled ? std::to_string(s.Transform.Type) : "off") +
                              " restarts=" + std::to_string(result.Restarts);
    return {{"Title", sceneName}, {"Software", "Tramelo"}, {"Description", description}};
}

}  // namespace tramelo
