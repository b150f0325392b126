// Slow motion: while Space is held the game runs at `slowdownFactor` with a physics step shortened
// to match; otherwise the time scale climbs back to 1 over `slowdownLength` real seconds (from 0).
// It also brings any other time scale back into [0, 1], so a scene carrying it does not stay
// paused. The shortened physics step is kept after the return to normal speed.
#pragma once

#include "platform/core/Behaviour.h"

class TimeManager : public platform::Behaviour {
  public:
    float slowdownFactor = 0.25f;  // time scale while Space is held
    float slowdownLength = 2;      // real seconds of the climb from time scale 0 to 1

    // The physics step at time scale 1, seconds.
    static constexpr float kNormalPhysicsStep = 0.02f;

    const char* kindName() const override { return "TimeManager"; }

    void update() override;
};
