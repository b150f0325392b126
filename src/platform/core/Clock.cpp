/*
 * Turns each frame's real length into clamped, scaled and accumulated time, and reports time scale
 * changes to an observer.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace platform {

void Clock::setTimeScale(float scale) {
    scale = std::max(scale, 0.0f);
    if (scale == timeScale_) return;
    timeScale_ = scale;
    if (timeScaleObserver_) timeScaleObserver_(scale);
}

void Clock::setFixedDeltaTime(float seconds) {
    if (seconds > 0) fixedDeltaTime_ = seconds;
}

void Clock::beginFrame(float unscaledSeconds, bool held) {
    unscaledDeltaTime_ = std::clamp(unscaledSeconds, 0.0f, kMaximumFrameTime);
    // The clamp comes before the scaling, so a 0.5 s frame at scale 2 gives about 0.667 s.
    deltaTime_ = held ? 0.0f : unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

}  // namespace platform
