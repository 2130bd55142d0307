/*
 * Streams packed pixels into a PNG through libpng, writing into a StagedFile that takes the
 * target's name only when Finish commits it. Calls go Open, then one WriteRow per row, then
 * Finish. Any failure goes through Fail, which keeps the Czech reason and abandons both the libpng
 * structures and the staged file. libpng reports errors by longjmp, so each function that calls
 * into libpng sets its own setjmp first.
 */
#include "view/png_writer.h"

#include <png.h>

#include <csetjmp>

namespace orbelin {

namespace {
// libpng's own faults (not the file's) are rare; they get one text.
const char kEncodingFailed[] = "obrázek PNG se nepodařilo sestavit";
// For rows written before Open, after the last row, or too few before Finish.
const char kUnfinished[] = "obrázek nebyl dokončen";
}  // namespace

struct PngWriter::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
};

PngWriter::~PngWriter() { Abandon(); }

void PngWriter::Abandon()
{
    if (png_ != nullptr) {
        // Frees both libpng structures before their holder.
        png_destroy_write_struct(&png_->write, &png_->info);
        delete png_;
        png_ = nullptr;
    }
    file_.Abandon();
    // With no rows left, any later WriteRow fails.
    rowsLeft_ = 0;
}

bool PngWriter::Fail(const std::string& reason)
{
    // The file's own reason when its writing broke libpng's.
    reason_ = file_.Reason().empty() ? reason : file_.Reason();
    Abandon();
    return false;
}

// libpng's output: straight into the staged file; a failed write ends
// libpng's work through its error jump.
void PngWriter::WriteBytes(void* png, std::uint8_t* data, std::size_t size)
{
    auto* write = static_cast<png_structp>(png);
    auto* self = static_cast<PngWriter*>(png_get_io_ptr(write));
    // png_error does not return: it jumps to the setjmp of the running WriteRow or Finish, which
    // then calls Fail, and Fail prefers the file's own reason.
    if (!self->file_.Write(data, size)) png_error(write, "write");
}

bool PngWriter::Open(const std::string& path, int width, int height)
{
    Abandon();
    reason_.clear();
    if (width <= 0 || height <= 0) {
        reason_ = kEncodingFailed;
        return false;
    }
    // The staged file is opened first, so a refused path fails before any libpng state exists.
    if (const auto refused = file_.Open(path)) return Fail(*refused);
    png_ = new Png;
    png_->write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png_->write != nullptr) png_->info = png_create_info_struct(png_->write);
    // A null write struct leaves info null too, so this one test covers both allocations.
    if (png_->info == nullptr) return Fail(kEncodingFailed);
    // libpng errors in the calls below come back here with a nonzero value.
    if (setjmp(png_jmpbuf(png_->write))) return Fail(kEncodingFailed);
    // Captureless lambdas convert to libpng's plain function pointers; the flush callback does
    // nothing.
    png_set_write_fn(
        png_->write, this, [](png_structp write, png_bytep data, png_size_t size) { WriteBytes(write, data, size); },
        [](png_structp) {});
    png_set_IHDR(png_->write, png_->info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_->write, png_->info);
    // One row buffer of 3 bytes per pixel, reused for every row.
    rgb_.assign(static_cast<std::size_t>(width) * 3, 0);
    rowsLeft_ = height;
    return true;
}

bool PngWriter::WriteRow(const std::uint32_t* pixels)
{
    if (png_ == nullptr || rowsLeft_ <= 0) {
        if (reason_.empty()) reason_ = kUnfinished;
        return false;
    }
    const std::size_t width = rgb_.size() / 3;
    for (std::size_t x = 0; x < width; ++x) {
        // 0x00BBGGRR: the low byte is red, then green, then blue; the top byte is dropped.
        rgb_[3 * x] = static_cast<std::uint8_t>(pixels[x]);
        rgb_[3 * x + 1] = static_cast<std::uint8_t>(pixels[x] >> 8);
        rgb_[3 * x + 2] = static_cast<std::uint8_t>(pixels[x] >> 16);
    }
    // Set again here because the jump buffer set in Open belongs to a call that has already
    // returned.
    if (setjmp(png_jmpbuf(png_->write))) return Fail(kEncodingFailed);
    png_write_row(png_->write, rgb_.data());
    --rowsLeft_;
    return true;
}

bool PngWriter::Finish()
{
    // Too few rows, or a writer that never opened: an earlier reason is kept if there is one.
    if (png_ == nullptr || rowsLeft_ != 0) return Fail(reason_.empty() ? kUnfinished : reason_);
    if (setjmp(png_jmpbuf(png_->write))) return Fail(kEncodingFailed);
    png_write_end(png_->write, nullptr);
    png_destroy_write_struct(&png_->write, &png_->info);
    delete png_;
    png_ = nullptr;
    // The staged file takes the name only after libpng has written the end of the PNG.
    if (const auto failed = file_.Commit()) return Fail(*failed);
    return true;
}

std::optional<std::string> WritePngReason(const std::string& path, int width, int height,
                                          const std::vector<std::uint32_t>& pixels)
{
    PngWriter writer;
    // Checked before Open, so a mismatched size never creates a staged file.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        return "obrázek nemá žádné body";
    bool ok = writer.Open(path, width, height);
    // Stops at the first failed row; the writer already holds the reason.
    for (int y = 0; ok && y < height; ++y) ok = writer.WriteRow(pixels.data() + static_cast<std::size_t>(y) * width);
    if (ok && writer.Finish()) return std::nullopt;
    return writer.Reason();
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels)
{
    return !WritePngReason(path, width, height, pixels);
}

}  // namespace orbelin
