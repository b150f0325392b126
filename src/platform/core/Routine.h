// Timed routines: a behaviour's member coroutine that waits in seconds of scaled time or for one
// frame between its steps.
//
//     Routine BallControl::DelayHoleAnim() {
//         co_await WaitSeconds{2};
//         ...
//     }
//     startRoutine(DelayHoleAnim());
//
// A routine runs at once up to its first wait when it is begun; afterwards the engine resumes it
// in the routine phase of a frame. Waits in seconds count the scaled game clock, so they hold
// while the time scale is 0; a one-frame wait resumes in the next frame whatever the time scale.
// A routine lives as long as its behaviour: it ends when the behaviour is destroyed or its scene
// object becomes inactive. Nothing else cancels it.
#pragma once

#include <exception>
#include "platform/core/Coroutine.h"

namespace platform {

class Routine {
  public:
    enum class WaitKind { None, Seconds, Frame };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0;

        Routine get_return_object() {
            return Routine(CoroutineHandle<promise_type>::from_promise(*this));
        }
        // Suspended until begun with startRoutine, which runs it to its first wait.
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = CoroutineHandle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = other.handle_;
            other.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

  private:
    Handle handle_;
};

// co_await WaitSeconds{s}: resume on the first frame at which s seconds of scaled time have passed.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().waitKind = Routine::WaitKind::Seconds;
        handle.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

// co_await WaitFrame{}: resume in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().waitKind = Routine::WaitKind::Frame;
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
