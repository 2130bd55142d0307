#pragma once
// A full computation of the map on the program's thread pool, one column per
// unit of work; each column's bytes are what the one-thread computation
// gives.  After Stop every column not yet finished is stored as 0.
#include <memory>

#include "formulas/map_strips.h"
#include "ui/background_job.h"

namespace orbelin {

class fractal;

class MapComputation final : public BackgroundJob {
public:
    // threads: the pool's workers that take part; 0 for as many threads as
    // the pool has, the caller's own among them (it takes units through Help).
    explicit MapComputation(fractal& target, int threads = 0, ThreadPool& pool = ThreadPool::Shared());
    ~MapComputation() override;

    int Total() const override;
    void Expect() override { pool_.Expect(); }
    void Start() override;
    int Done() const override { return progress_.columnsDone.load(std::memory_order_relaxed); }
    bool Finished() const override { return job_ == nullptr || job_->Finished(); }
    void Stop() override { progress_.stop.store(true, std::memory_order_relaxed); }
    void Wait() override;
    bool TakesHelp() const override { return true; }
    bool Help(std::chrono::steady_clock::time_point until) override;
    void WhenFinished(std::function<void()> notify) override { notify_ = std::move(notify); }

    // Start, Help and Wait: the whole map at once.
    void Run();

private:
    fractal& target_;
    int threads_;
    ThreadPool& pool_;
    StripProgress progress_;
    std::shared_ptr<ThreadPool::Job> job_;
    std::function<void()> notify_;
};

}  // namespace orbelin
