// The frame clock: delta time (scaled), unscaled delta, the time scale, the game clock and the
// physics step length. The engine advances it once per frame.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Clock {
  public:
    // Frames longer than this are clamped, so a stall does not become a leap in the game.
    static constexpr float kMaximumFrameTime = 1.0f / 3.0f;
    // Clock readings are sums of float frame lengths, which drift from the nominal total (three
    // frames of 0.1 s add up to just under 0.3f): a moment this close counts as reached. Far
    // shorter than any frame.
    static constexpr double kTimeTolerance = 1e-5;

    // Scaled length of this frame; the physics step length while the physics step runs.
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Negative values are taken as 0. Observers (the trace) hear of every change.
    void setTimeScale(float scale);
    // Seconds of scaled time since the start (the game clock), and of unscaled time.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Whether the game clock has reached a moment (within kTimeTolerance).
    bool reached(double moment) const { return time_ + kTimeTolerance >= moment; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Ignores lengths that are not positive.
    void setFixedDeltaTime(float seconds);
    uint64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    void setTimeScaleObserver(std::function<void(float)> observer) {
        timeScaleObserver_ = std::move(observer);
    }

    // Engine use: starts a frame of the given real length. A held frame passes in real time
    // only: its scaled length is 0 and the game clock stands still, whatever the time scale.
    void beginFrame(float unscaledSeconds, bool held = false);
    void setInPhysicsStep(bool value) { inPhysicsStep_ = value; }

  private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
    std::function<void(float)> timeScaleObserver_;
};

}  // namespace platform
