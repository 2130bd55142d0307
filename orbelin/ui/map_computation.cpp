/*
 * Runs the map as a background job: Start puts column units on the pool, Help lets the caller take
 * some, and Wait joins them and finishes the strips.
 */
#include "ui/map_computation.h"

#include <algorithm>

#include "formulas/fractal.h"

namespace orbelin {

MapComputation::MapComputation(fractal& target, int threads, ThreadPool& pool)
    : target_(target), threads_(threads), pool_(pool)
{
}

MapComputation::~MapComputation()
{
    Stop();
    Wait();
}

int MapComputation::Total() const { return target_.width; }

void MapComputation::Start()
{
    // A run still going is joined first, so its workers never see progress_ reset under them.
    Wait();
    progress_.stop = false;
    progress_.columnsDone = 0;
    // 0 threads gives the pool's size less one, for example 7 of 8, because the caller helps
    // through Help.
    const int workers = threads_ > 0 ? threads_ : std::max(1, pool_.Size() - 1);
    job_ = StartMapStrips(target_, progress_, pool_, workers, notify_);
}

bool MapComputation::Help(std::chrono::steady_clock::time_point until) { return job_ == nullptr || job_->Help(until); }

void MapComputation::Wait()
{
    if (job_ == nullptr) return;
    job_->Wait();
    job_ = nullptr;
    FinishMapStrips(target_, progress_);
}

void MapComputation::Run()
{
    Start();
    Help(std::chrono::steady_clock::time_point::max());
    Wait();
}

}  // namespace orbelin
