#pragma once
// A 2D picture of any size computed afresh from the current fractal: the
// escape bytes band by band on every processor, coloured as the map window
// colours its map, and handed over row by row from the top (so a picture of
// 16384 x 16384 never has to be held whole).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "view/picture_grid.h"

namespace orbelin {

class LargePicture {
public:
    // Takes what it needs from the view now; the view may change afterwards.
    // threads 0: one per processor.
    LargePicture(const MapView& view, PictureSize size, int maxIter, int bailout, int threads = 0);
    ~LargePicture();

    bool Valid() const { return grid_ != nullptr; }
    PictureSize Size() const { return size_; }
    int Total() const { return size_.height; }  // rows
    int Done() const { return done_.load(std::memory_order_relaxed); }
    void Stop() { stop_.store(true, std::memory_order_relaxed); }
    bool Stopped() const { return stop_.load(std::memory_order_relaxed); }

    // Receives each row of packed colours (0x00BBGGRR), top row first; false
    // ends the work.
    using RowSink = std::function<bool(const std::uint32_t* row)>;
    // True when every row went to the sink; false when stopped or the sink refused.
    bool Run(const RowSink& sink);

private:
    void ComputeBand(int firstRow, int rows, std::uint8_t* bytes);

    std::unique_ptr<fractal> grid_;
    PictureSize size_;
    int style_;
    WaterPalette palette_;
    int threads_;
    std::atomic<int> done_{0};
    std::atomic<bool> stop_{false};
};

// The whole picture in memory, row by row (tests and small sizes).
std::vector<std::uint32_t> ComputeLargePicture(const MapView& view, PictureSize size, int maxIter, int bailout,
                                               int threads = 0);

}  // namespace orbelin
