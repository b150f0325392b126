// Counts an integer upward: `increment` every `time` seconds of scaled time until it reaches
// `end`. Nothing in the game reads the count.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class NumberCounter : public platform::Behaviour {
  public:
    int increment = 0;   // step size
    int startValue = 0;  // the editor's "start"; 0 once counting begins (start() is the hook)
    int end = 0;         // counting stops once `now` is at least this
    int now = 0;         // the running value
    float time = 0;      // seconds of scaled time between steps

    const char* kindName() const override { return "NumberCounter"; }

    // Begins the counting, then sets `startValue` and `now` to 0; the first step comes `time`
    // seconds later, so it counts from 0.
    void start() override;
    platform::Routine Increment_Points();
};
