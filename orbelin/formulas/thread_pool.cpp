#include "formulas/thread_pool.h"

#include <algorithm>
#include <cstdlib>

namespace orbelin {

void ThreadPool::Job::Wait()
{
    std::unique_lock lock(doneMutex_);
    doneSignal_.wait(lock, [this] { return Finished(); });
}

void ThreadPool::Job::RunUnits()
{
    for (int unit = next_.fetch_add(1, std::memory_order_relaxed); unit < count_;
         unit = next_.fetch_add(1, std::memory_order_relaxed)) {
        work_(unit);
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count_) {
            {
                std::lock_guard lock(doneMutex_);
                doneSignal_.notify_all();
            }
            if (finished_) finished_();
        }
    }
}

ThreadPool::ThreadPool(int threads)
{
    threads = std::max(threads, 1);
    workers_.reserve(threads);
    for (int t = 0; t < threads; ++t) workers_.emplace_back(&ThreadPool::Work, this);
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& w : workers_) w.join();
}

ThreadPool& ThreadPool::Shared()
{
    static ThreadPool pool([] {
        if (const char* text = std::getenv("ORBELIN_THREADS")) {
            const int n = std::atoi(text);
            if (n > 0) return std::min(n, 256);
        }
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }());
    return pool;
}

std::shared_ptr<ThreadPool::Job> ThreadPool::Start(int count, std::function<void(int)> work, int maxThreads,
                                                   std::function<void()> finished)
{
    std::shared_ptr<Job> job(
        new Job(std::max(count, 0), std::move(work), maxThreads > 0 ? maxThreads : Size(), std::move(finished)));
    if (job->count_ == 0) {
        if (job->finished_) job->finished_();
        return job;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_all();
    return job;
}

void ThreadPool::Run(int count, std::function<void(int)> work, int maxThreads)
{
    const std::shared_ptr<Job> job = Start(count, std::move(work), maxThreads);
    job->RunUnits();
    job->Wait();
}

std::shared_ptr<ThreadPool::Job> ThreadPool::TakeJob()
{
    std::erase_if(queue_, [](const std::shared_ptr<Job>& job) { return job->Exhausted(); });
    for (const std::shared_ptr<Job>& job : queue_)
        if (job->helpers_ < job->maxThreads_) return job;
    return nullptr;
}

void ThreadPool::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<Job> job;
        wake_.wait(lock, [&] { return (job = TakeJob()) != nullptr || closing_; });
        if (!job) return;  // closing with nothing left to do
        ++job->helpers_;
        lock.unlock();
        job->RunUnits();
        lock.lock();
        --job->helpers_;
    }
}

}  // namespace orbelin
