#pragma once
// Work that runs away from the window thread while a window shows its progress.

#include <chrono>
#include <functional>

namespace orbelin {

class BackgroundJob {
public:
    virtual ~BackgroundJob() = default;
    virtual int Total() const = 0;  // steps of the whole work
    // The window that runs the work is about to show: the work will start
    // soon, and whatever it needs may make ready meanwhile.
    virtual void Expect() {}
    virtual void Start() = 0;
    virtual int Done() const = 0;       // steps finished so far; safe from any thread
    virtual bool Finished() const = 0;  // all workers have ended
    virtual void Stop() = 0;            // the rest finishes at once
    virtual void Wait() = 0;            // returns when every worker has ended
    // Whether the window's own thread may take a share of the work through
    // Help, between its events.
    virtual bool TakesHelp() const { return false; }
    // The calling thread works beside the workers until the work is over or
    // `until` passes; true when the work is over.
    virtual bool Help(std::chrono::steady_clock::time_point until)
    {
        (void)until;
        return Finished();
    }
    // Called from a worker the moment the work is over (set before Start).
    // Taken by value: the jobs that use it keep it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void WhenFinished(std::function<void()> notify) { (void)notify; }
};

}  // namespace orbelin
