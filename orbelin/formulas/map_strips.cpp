#include "formulas/map_strips.h"

#include <algorithm>

namespace orbelin {

std::shared_ptr<ThreadPool::Job> StartMapStrips(fractal& f, StripProgress& progress, ThreadPool& pool, int maxThreads,
                                                std::function<void()> finished)
{
    f.running = 1;
    const int columns = std::clamp(f.width, -1, kMapStride - 1) + 1;
    // A few columns per unit: one run of the kernel long enough to keep its
    // lanes full, and still a hundred units to share out.
    constexpr int kColumnsPerUnit = 4;
    return pool.Start((columns + kColumnsPerUnit - 1) / kColumnsPerUnit,
                      [&f, &progress, columns](int unit) {
                          const int first = unit * kColumnsPerUnit;
                          const int last = std::min(first + kColumnsPerUnit, columns) - 1;
                          f.ComputeStrips(first, last, &progress.stop);
                          progress.columnsDone.fetch_add(last - first + 1, std::memory_order_relaxed);
                      },
                      maxThreads, std::move(finished));
}

void FinishMapStrips(fractal& f, const StripProgress& progress)
{
    if (progress.stop.load()) f.Stop();
    if (f.width >= 0 && f.height >= 0) f.SettleLimits();
}

void ComputeMapOnPool(fractal& f, ThreadPool& pool, int maxThreads)
{
    StripProgress progress;
    // The workers alone: the caller only waits, so maxThreads holds.
    StartMapStrips(f, progress, pool, maxThreads)->Wait();
    FinishMapStrips(f, progress);
}

void ComputeLinesOnPool(fractal& f, bool rows, int first, int last, ThreadPool& pool)
{
    first = std::max(first, 0);
    last = std::min(last, kMapStride - 1);
    if (last < first) return;
    pool.Run(last - first + 1, [&f, rows, first](int k) {
        if (rows)
            f.ComputeRowStrip(first + k);
        else
            f.ComputeStrip(first + k);
    });
    f.SettleLimits();
}

}  // namespace orbelin
