#include "view/large_picture.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "view/escape_strip.h"

namespace orbelin {

namespace {
constexpr int kBandRows = 64;     // rows computed before they are coloured and handed on
constexpr int kStripColumns = 8;  // columns a worker takes at a time
}  // namespace

LargePicture::LargePicture(const MapView& view, PictureSize size, int maxIter, int bailout, int threads)
    : grid_(MakePictureGrid(view, size, maxIter, bailout)),
      size_(size),
      style_(view.style),
      palette_(view.waterPalette),
      threads_(threads)
{
    if (threads_ <= 0) threads_ = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

LargePicture::~LargePicture() = default;

void LargePicture::ComputeBand(int firstRow, int rows, std::uint8_t* bytes)
{
    const EscapeLimits limits = grid_->Limits();
    std::atomic<int> next{0};
    auto work = [&] {
        for (;;) {
            const int first = next.fetch_add(kStripColumns, std::memory_order_relaxed);
            if (first >= size_.width || Stopped()) return;
            const int last = std::min(first + kStripColumns, size_.width);
            for (int a = first; a < last; ++a)
                ComputeEscapeStrip(*grid_, limits, a, firstRow, rows, bytes + static_cast<std::size_t>(a) * rows);
        }
    };
    const int count = std::min(threads_, (size_.width + kStripColumns - 1) / kStripColumns);
    std::vector<std::thread> workers;
    for (int t = 1; t < count; ++t) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
}

bool LargePicture::Run(const RowSink& sink)
{
    if (!grid_) return false;
    const std::size_t width = static_cast<std::size_t>(size_.width);
    std::vector<std::uint8_t> bytes(width * kBandRows);  // column by column
    std::vector<std::uint32_t> row(width);
    std::array<std::uint32_t, 256> colour{};
    for (int band = 0; band < size_.height; band += kBandRows) {
        const int rows = std::min(kBandRows, size_.height - band);
        ComputeBand(band, rows, bytes.data());
        if (Stopped()) return false;
        if (band == 0) {
            // The colours follow the limit the object keeps after computing
            // (unity's own), as the map window's do.
            grid_->SettleLimits();
            for (int n = 0; n < 256; ++n)
                colour[n] = ColourOf(static_cast<std::uint8_t>(n), style_, grid_->maxIter, palette_);
        }
        for (int b = 0; b < rows; ++b) {
            for (std::size_t a = 0; a < width; ++a) row[a] = colour[bytes[a * rows + b]];
            if (!sink(row.data())) return false;
            done_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    return true;
}

std::vector<std::uint32_t> ComputeLargePicture(const MapView& view, PictureSize size, int maxIter, int bailout,
                                               int threads)
{
    LargePicture picture(view, size, maxIter, bailout, threads);
    std::vector<std::uint32_t> pixels;
    if (!picture.Valid()) return pixels;
    pixels.reserve(static_cast<std::size_t>(size.width) * size.height);
    picture.Run([&](const std::uint32_t* row) {
        pixels.insert(pixels.end(), row, row + size.width);
        return true;
    });
    return pixels;
}

}  // namespace orbelin
