#pragma once
// The map computed on the thread pool: a few columns (or one pan line) per
// unit of work, taken by whichever worker comes free.  Each unit writes only its own
// line, so the bytes are the same whatever the number of threads.
#include <atomic>
#include <memory>

#include "formulas/fractal.h"
#include "formulas/thread_pool.h"

namespace orbelin {

// What a running map computation shares with whoever watches it.
struct StripProgress {
    std::atomic<bool> stop{false};    // set to end early: columns not finished are stored as 0
    std::atomic<int> columnsDone{0};  // the progress bar's measure
};

// Starts every column 0..width of f's map on the pool (at most maxThreads
// workers, 0 for all) and returns at once; f.running is set to 1.  When the
// job has finished, call FinishMapStrips.
std::shared_ptr<ThreadPool::Job> StartMapStrips(fractal& f, StripProgress& progress, ThreadPool& pool,
                                                int maxThreads = 0, std::function<void()> finished = nullptr);
// What ComputeAll leaves behind besides the map: running 0 after a stop, and
// the limits a formula leaves on the object.
void FinishMapStrips(fractal& f, const StripProgress& progress);

// The whole map as ComputeAll stores it, on the pool, returning when done.
void ComputeMapOnPool(fractal& f, ThreadPool& pool = ThreadPool::Shared(), int maxThreads = 0);

// Rows (or columns) first..last as ComputeRow (ComputeColumn) would, on the pool.
void ComputeLinesOnPool(fractal& f, bool rows, int first, int last, ThreadPool& pool = ThreadPool::Shared());

}  // namespace orbelin
