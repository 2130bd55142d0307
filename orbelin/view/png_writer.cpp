#include "view/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <filesystem>

namespace orbelin {

struct PngWriter::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
};

PngWriter::~PngWriter() { Abandon(); }

void PngWriter::Abandon()
{
    if (png_ != nullptr) {
        png_destroy_write_struct(&png_->write, &png_->info);
        delete png_;
        png_ = nullptr;
    }
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

bool PngWriter::Open(const std::string& path, int width, int height)
{
    Abandon();
    if (width <= 0 || height <= 0) return false;
    path_ = path;
    temporary_ = path + ".part";
    file_ = std::fopen(temporary_.c_str(), "wb");
    if (file_ == nullptr) {
        temporary_.clear();
        return false;
    }
    png_ = new Png;
    png_->write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png_->write != nullptr) png_->info = png_create_info_struct(png_->write);
    if (png_->info == nullptr) {
        Abandon();
        return false;
    }
    if (setjmp(png_jmpbuf(png_->write))) {
        Abandon();
        return false;
    }
    png_init_io(png_->write, file_);
    png_set_IHDR(png_->write, png_->info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_->write, png_->info);
    rgb_.assign(static_cast<std::size_t>(width) * 3, 0);
    rowsLeft_ = height;
    return true;
}

bool PngWriter::WriteRow(const std::uint32_t* pixels)
{
    if (png_ == nullptr || rowsLeft_ <= 0) return false;
    const std::size_t width = rgb_.size() / 3;
    for (std::size_t x = 0; x < width; ++x) {
        rgb_[3 * x] = static_cast<std::uint8_t>(pixels[x]);
        rgb_[3 * x + 1] = static_cast<std::uint8_t>(pixels[x] >> 8);
        rgb_[3 * x + 2] = static_cast<std::uint8_t>(pixels[x] >> 16);
    }
    if (setjmp(png_jmpbuf(png_->write))) {
        Abandon();
        return false;
    }
    png_write_row(png_->write, rgb_.data());
    --rowsLeft_;
    return true;
}

bool PngWriter::Finish()
{
    if (png_ == nullptr || rowsLeft_ != 0) {
        Abandon();
        return false;
    }
    if (setjmp(png_jmpbuf(png_->write))) {
        Abandon();
        return false;
    }
    png_write_end(png_->write, nullptr);
    png_destroy_write_struct(&png_->write, &png_->info);
    delete png_;
    png_ = nullptr;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) {
        Abandon();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    if (error) {
        Abandon();
        return false;
    }
    temporary_.clear();
    return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
    PngWriter writer;
    if (!writer.Open(path, width, height)) return false;
    for (int y = 0; y < height; ++y)
        if (!writer.WriteRow(pixels.data() + static_cast<std::size_t>(y) * width)) return false;
    return writer.Finish();
}

}  // namespace orbelin
