// The worker thread of one simulated ad network, with the network's own clock.
//
// Work is posted with a delay in seconds of the network's clock. The clock does not run by itself:
// the ads service steps it once a frame by the frame's real length, and a step returns only once
// every piece of work due by the new time has run on the worker. So the work really happens on
// another thread, yet a run with a fixed frame length sees each load finish in the same frame
// every time (runs and tests are repeatable).
//
// Where the build has no threads (a browser page without shared memory), the step runs the due
// work itself, in the same order: the events come in the same frames as with a thread.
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
    enum class Mode {
        OwnThread,  // due work runs on the worker's thread
        Inline,     // due work runs in advance(), on the caller's thread
    };
    // Where the build has threads, a thread of its own.
    static constexpr Mode kDefaultMode =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        Mode::Inline;
#else
        Mode::OwnThread;
#endif

    explicit AdWorker(Mode mode = kDefaultMode);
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
    // The thread that runs the work: the worker's own, or (inline) the one that made it.
    std::thread::id threadId() const {
        return workThread_;
    }

  private:
    struct Work {
        double dueTime;
        uint64_t order;
        std::function<void()> run;
    };

    void runLoop();
    // Runs the work due by now on this thread, earliest first; the lock is held.
    void runDueInline(std::unique_lock<std::mutex>& lock);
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
    Mode mode_;
    std::thread::id workThread_;
    // Last, so that it starts once every other member is ready; not started inline.
    std::thread thread_;
};

}  // namespace platform
