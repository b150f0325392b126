// The worker thread of one simulated ad network, with the network's own clock.
//
// Work is posted with a delay in seconds of the network's clock. The clock does not run by itself:
// the ads service steps it once a frame by the frame's real length, and a step returns only once
// every piece of work due by the new time has run on the worker. So the work really happens on
// another thread, yet a run with a fixed frame length sees each load finish in the same frame
// every time (runs and tests are repeatable).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class AdWorker {
  public:
    AdWorker();
    // Stops the thread; work that is not yet due is dropped.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Runs `work` on the worker thread once the clock has reached now + delaySeconds. Work due at
    // the same time runs in the order it was posted.
    void post(double delaySeconds, std::function<void()> work);
    // Moves the clock forward; returns once all work due by the new time has run.
    void advance(double seconds);
    // Seconds since the worker began.
    double now() const;
    std::thread::id threadId() const { return thread_.get_id(); }

  private:
    struct Work {
        double dueTime;
        uint64_t order;
        std::function<void()> run;
    };

    void runLoop();
    // Index of the earliest work due by now, or -1; the lock is held.
    int nextDue() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    double now_ = 0;
    uint64_t nextOrder_ = 0;
    std::vector<Work> pending_;
    bool running_ = false;
    bool stopping_ = false;
    // Last, so that it starts once every other member is ready.
    std::thread thread_;
};

}  // namespace platform
