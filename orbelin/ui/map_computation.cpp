#include "ui/map_computation.h"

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
    Wait();
    progress_.stop = false;
    progress_.columnsDone = 0;
    job_ = StartMapStrips(target_, progress_, pool_, threads_, notify_);
}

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
    Wait();
}

}  // namespace orbelin
