#include "gameplay/NumberCounter.h"

void NumberCounter::start() {
    startRoutine(Increment_Points());
    startValue = 0;
    now = 0;
}

platform::Routine NumberCounter::Increment_Points() {
    // One step per wait: a `time` of 0 steps once a frame, and a time scale of 0 holds it.
    co_await platform::WaitSeconds{time};
    while (now < end) {
        now += increment;
        co_await platform::WaitSeconds{time};
    }
}
