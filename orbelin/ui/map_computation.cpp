#include "ui/map_computation.h"

#include <algorithm>

#include "formulas/fractal.h"

namespace orbelin {

MapComputation::MapComputation(fractal& target, int threads) : target_(target), threads_(threads)
{
    if (threads_ <= 0) threads_ = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

MapComputation::~MapComputation()
{
    Stop();
    Wait();
}

int MapComputation::Total() const { return target_.width; }

void MapComputation::Start()
{
    Wait();
    next_ = 0;
    done_ = 0;
    stop_ = false;
    target_.running = 1;
    const int count = std::min(threads_, target_.width + 1);
    active_.store(count, std::memory_order_release);
    for (int t = 0; t < count; ++t) workers_.emplace_back(&MapComputation::Work, this);
}

void MapComputation::Work()
{
    for (;;) {
        const int i = next_.fetch_add(1, std::memory_order_relaxed);
        if (i > target_.width) break;
        if (stop_.load(std::memory_order_relaxed)) {
            std::fill_n(target_.map[i].begin(), target_.height + 1, std::uint8_t{0});
        } else {
            target_.ComputeColumns(i, i, &stop_);
        }
        done_.fetch_add(1, std::memory_order_relaxed);
    }
    active_.fetch_sub(1, std::memory_order_acq_rel);
}

void MapComputation::Wait()
{
    if (workers_.empty()) return;
    for (std::thread& w : workers_) w.join();
    workers_.clear();
    if (stop_.load()) target_.Stop();
    target_.SettleLimits();
}

void MapComputation::Run()
{
    Start();
    Wait();
}

}  // namespace orbelin
