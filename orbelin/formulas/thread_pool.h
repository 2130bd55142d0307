#pragma once
// ThreadPool: worker threads that live as long as the program and take small
// units of work (map columns, pan lines) one at a time as they come free, so
// an uneven picture still keeps every core busy.  The window's computation,
// its pans, the relief and the command line all share ThreadPool::Shared().
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orbelin {

class ThreadPool {
public:
    // Units 0..count-1 of one piece of work, dealt out in order.
    class Job {
    public:
        int Count() const { return count_; }
        int Done() const { return done_.load(std::memory_order_acquire); }  // units finished; any thread
        bool Finished() const { return Done() >= count_; }
        void Wait();  // returns when every unit has finished
        // The calling thread takes units too until none is left or `until`
        // passes, then waits for the units still running as long as `until`
        // allows.  True when every unit has finished.
        bool Help(std::chrono::steady_clock::time_point until);

    private:
        friend class ThreadPool;
        Job(int count, std::function<void(int)> work, int maxThreads, std::function<void()> finished)
            : work_(std::move(work)), finished_(std::move(finished)), count_(count), maxThreads_(maxThreads)
        {
        }
        bool Exhausted() const { return next_.load(std::memory_order_relaxed) >= count_; }
        void RunUnits(std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());

        std::function<void(int)> work_;
        std::function<void()> finished_;
        const int count_;
        const int maxThreads_;
        int helpers_ = 0;  // guarded by the pool's mutex
        std::atomic<int> next_{0};
        std::atomic<int> done_{0};
        std::mutex doneMutex_;
        std::condition_variable doneSignal_;
    };

    explicit ThreadPool(int threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The program's pool: one thread per processor, or ORBELIN_THREADS of them.
    static ThreadPool& Shared();
    int Size() const { return static_cast<int>(workers_.size()); }

    // Starts work(0) .. work(count - 1) on at most maxThreads workers (0: all)
    // and returns at once.  `finished`, if given, runs on the worker that
    // completes the last unit, right after it (a window wakes up with it
    // instead of polling).
    std::shared_ptr<Job> Start(int count, std::function<void(int)> work, int maxThreads = 0,
                               std::function<void()> finished = nullptr);
    // Work is about to come: idle workers wake and look out for it for a few
    // milliseconds instead of sleeping, so it starts without the delay of
    // waking a sleeping thread.
    void Expect();
    // The same, returning when every unit is done.  The calling thread takes
    // units too, so a Run never waits on a pool busy with other work (nor
    // deadlocks when called from inside a unit).
    void Run(int count, std::function<void(int)> work, int maxThreads = 0);

private:
    void Work();
    std::shared_ptr<Job> TakeJob();  // with mutex_ held

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    // Jobs started and calls of Expect so far: idle workers watch it before they sleep.
    std::atomic<unsigned> posted_{0};
    bool closing_ = false;
    std::chrono::steady_clock::time_point expected_;  // until when workers look out for expected work
    std::vector<std::thread> workers_;
};

}  // namespace orbelin
