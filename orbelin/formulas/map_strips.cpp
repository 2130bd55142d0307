#include "formulas/map_strips.h"

#include <algorithm>
#include <functional>

namespace orbelin {

namespace {

// A few columns per unit: one run of the kernel long enough to keep its lanes
// full, and still a hundred units to share out.
constexpr int kColumnsPerUnit = 4;

int MapColumns(const fractal& f) { return std::clamp(f.width, -1, kMapStride - 1) + 1; }

std::function<void(int)> MapUnit(fractal& f, StripProgress& progress)
{
    return [&f, &progress, columns = MapColumns(f)](int unit) {
        const int first = unit * kColumnsPerUnit;
        const int last = std::min(first + kColumnsPerUnit, columns) - 1;
        f.ComputeStrips(first, last, &progress.stop);
        progress.columnsDone.fetch_add(last - first + 1, std::memory_order_relaxed);
    };
}

int MapUnits(const fractal& f) { return (MapColumns(f) + kColumnsPerUnit - 1) / kColumnsPerUnit; }

}  // namespace

std::shared_ptr<ThreadPool::Job> StartMapStrips(fractal& f, StripProgress& progress, ThreadPool& pool, int maxThreads,
                                                std::function<void()> finished)
{
    f.running = 1;
    return pool.Start(MapUnits(f), MapUnit(f, progress), maxThreads, std::move(finished));
}

void FinishMapStrips(fractal& f, const StripProgress& progress)
{
    if (progress.stop.load()) f.Stop();
    if (f.width >= 0 && f.height >= 0) f.SettleLimits();
}

void ComputeMapOnPool(fractal& f, ThreadPool& pool, int maxThreads)
{
    StripProgress progress;
    f.running = 1;
    // The caller takes units beside the workers: a sleeping worker wakes a
    // tenth of a millisecond late or more, longer than some maps take.
    const int threads = maxThreads > 0 ? maxThreads : pool.Size();
    const std::function<void(int)> unit = MapUnit(f, progress);
    const int units = MapUnits(f);
    if (threads <= 1) {
        for (int k = 0; k < units; ++k) unit(k);
    } else {
        pool.Run(units, unit, threads - 1);
    }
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
