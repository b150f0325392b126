#include "platform/host/FramePacer.h"

namespace platform {

FramePacer::FramePacer(double framesPerSecond)
    : period_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0) {}

double FramePacer::sleepAfterFrame(double start, double now) {
    if (period_ <= 0) return 0;
    if (!started_) {
        started_ = true;
        deadline_ = start;
    }
    deadline_ += period_;
    // Too far behind to catch up without a burst of hurried frames: start again from now.
    if (now - deadline_ > period_) deadline_ = now;
    return deadline_ > now ? deadline_ - now : 0.0;
}

}  // namespace platform
