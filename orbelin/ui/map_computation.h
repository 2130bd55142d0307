#pragma once
// A full computation of the map on worker threads. Columns are handed out in
// order, so the map is byte for byte what the one-thread computation gives;
// after Stop every column not yet started is stored as 0.
#include <atomic>
#include <thread>
#include <vector>

#include "ui/background_job.h"

namespace orbelin {

class fractal;

class MapComputation final : public BackgroundJob {
public:
    // threads 0: one per processor.
    explicit MapComputation(fractal& target, int threads = 0);
    ~MapComputation() override;

    int Total() const override;
    void Start() override;
    int Done() const override { return done_.load(std::memory_order_relaxed); }
    bool Finished() const override { return active_.load(std::memory_order_acquire) == 0; }
    void Stop() override { stop_.store(true, std::memory_order_relaxed); }
    void Wait() override;

    // Start and Wait on the calling thread's behalf: the whole map at once.
    void Run();

private:
    void Work();

    fractal& target_;
    int threads_;
    std::vector<std::thread> workers_;
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
    std::atomic<int> active_{0};
    std::atomic<bool> stop_{false};
};

}  // namespace orbelin
