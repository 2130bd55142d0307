/*
 * Computes a large picture band by band. Each band of up to 64 rows is split into strips of 8
 * columns, run on the shared thread pool. The strips write column by column into one buffer. Run
 * then colours the bytes through a 256-entry table and passes them to the sink row by row. Workers
 * see stop_ through the limits, and done_ counts rows the sink accepted, so another thread can
 * poll progress and stop the work.
 */
#include "view/large_picture.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "formulas/thread_pool.h"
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
}

LargePicture::~LargePicture() = default;

void LargePicture::ComputeBand(int firstRow, int rows, std::uint8_t* bytes)
{
    EscapeLimits limits = grid_->Limits();
    // Reaches into a point's iterations, so a deep limit still stops at once.
    limits.stop = &stop_;
    // Rounds up: a width of 20 gives 3 strips, and the last one takes only 4 columns.
    const int strips = (size_.width + kStripColumns - 1) / kStripColumns;
    ThreadPool::Shared().Run(
        strips,
        [&](int strip) {
            // After a stop, the strips not yet started return at once.
            if (Stopped()) return;
            const int first = strip * kStripColumns;
            const int columns = std::min(kStripColumns, size_.width - first);
            // Each column takes rows bytes, so column 16 of a 64-row band starts at byte 1024.
            ComputeEscapeStrip(*grid_, limits, first, columns, firstRow, rows,
                               bytes + static_cast<std::size_t>(first) * rows);
        },
        threads_);
}

bool LargePicture::Run(const RowSink& sink)
{
    if (!grid_) return false;
    const std::size_t width = static_cast<std::size_t>(size_.width);
    // Sized for a full band; a shorter last band uses its own rows as the column stride, with
    // ComputeBand and the colouring loop agreeing.
    std::vector<std::uint8_t> bytes(width * kBandRows);  // column by column
    std::vector<std::uint32_t> row(width);
    std::array<std::uint32_t, 256> colour{};
    for (int band = 0; band < size_.height; band += kBandRows) {
        const int rows = std::min(kBandRows, size_.height - band);
        ComputeBand(band, rows, bytes.data());
        // Stop is checked after each band, before any of its rows reach the sink.
        if (Stopped()) return false;
        // The colour table is built once, after the first band has been computed.
        if (band == 0) {
            // The colours follow the limit the object keeps after computing
            // (unity's own), as the map window's do.
            grid_->SettleLimits();
            for (int n = 0; n < 256; ++n)
                colour[n] = ColourOf(static_cast<std::uint8_t>(n), style_, grid_->maxIter, palette_);
        }
        for (int b = 0; b < rows; ++b) {
            // Byte of column a, row b of the band.
            for (std::size_t a = 0; a < width; ++a) row[a] = colour[bytes[a * rows + b]];
            if (!sink(row.data())) return false;
            // Counted only after the sink accepted the row.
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
    // Without a grid the result is empty.
    if (!picture.Valid()) return pixels;
    pixels.reserve(static_cast<std::size_t>(size.width) * size.height);
    picture.Run([&](const std::uint32_t* row) {
        pixels.insert(pixels.end(), row, row + size.width);
        return true;
    });
    return pixels;
}

}  // namespace orbelin
