#include "formulas/thread_pool.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace orbelin {

namespace {

// Waking a sleeping thread takes a tenth of a millisecond or more, longer
// than a whole map of some kinds. A thread that runs out of work therefore
// keeps looking for more this long before it sleeps, and a worker that was
// told to expect work this long; meanwhile it gives way to any other thread
// that wants its core.
constexpr std::chrono::microseconds kIdleSpin{300};
constexpr std::chrono::microseconds kExpectSpin{3000};

// Whether `ready` came true before `until`, looking out for it meanwhile.
template <typename Ready>
bool SpinUntil(std::chrono::steady_clock::time_point until, Ready&& ready)
{
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

void ThreadPool::Job::Wait()
{
    if (SpinUntil(std::chrono::steady_clock::now() + kIdleSpin, [this] { return Finished(); })) return;
    std::unique_lock lock(doneMutex_);
    doneSignal_.wait(lock, [this] { return Finished(); });
}

bool ThreadPool::Job::Help(std::chrono::steady_clock::time_point until)
{
    RunUnits(until);
    return SpinUntil(until, [this] { return Finished(); });
}

void ThreadPool::Job::RunUnits(std::chrono::steady_clock::time_point until)
{
    const bool timed = until != std::chrono::steady_clock::time_point::max();
    while (!timed || std::chrono::steady_clock::now() < until) {
        const int unit = next_.fetch_add(1, std::memory_order_relaxed);
        if (unit >= count_) return;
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
        posted_.fetch_add(1, std::memory_order_release);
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
        posted_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
    return job;
}

void ThreadPool::Expect()
{
    {
        std::lock_guard lock(mutex_);
        expected_ = std::chrono::steady_clock::now() + kExpectSpin;
        posted_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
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
        std::shared_ptr<Job> job = TakeJob();
        if (!job) {
            if (closing_) return;
            // Look out for the next job a while before sleeping: longer when
            // one is expected.
            const auto until = std::max(std::chrono::steady_clock::now() + kIdleSpin, expected_);
            const unsigned seen = posted_.load(std::memory_order_relaxed);
            lock.unlock();
            const bool posted = SpinUntil(until, [&] { return posted_.load(std::memory_order_acquire) != seen; });
            lock.lock();
            // Closing counts as posted too.
            if (!posted) wake_.wait(lock, [&] { return posted_.load(std::memory_order_relaxed) != seen; });
            continue;
        }
        ++job->helpers_;
        lock.unlock();
        job->RunUnits();
        lock.lock();
        --job->helpers_;
    }
}

}  // namespace orbelin
