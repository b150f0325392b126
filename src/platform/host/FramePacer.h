// Paces a window's frames to a cap (frames a second): each frame has a deadline one period after
// the last one's, and the host sleeps until it. Keeping to deadlines rather than sleeping off each
// frame's own remainder lets a short frame make up for a long one before it, so the rate holds at
// the cap while frames vary around it; a frame late by more than a period starts afresh instead
// of hurrying the next ones. Times are seconds on any steady clock; the pacer itself never waits.
#pragma once

namespace platform {

class FramePacer {
  public:
    // A cap of 0 or less paces nothing.
    explicit FramePacer(double framesPerSecond);

    // The frame that began at `start` has ended at `now`: how long to sleep before the next one
    // (0 when it is due already). `start` sets the first deadline on the first call.
    double sleepAfterFrame(double start, double now);

  private:
    double period_;
    double deadline_ = 0;
    bool started_ = false;
};

}  // namespace platform
