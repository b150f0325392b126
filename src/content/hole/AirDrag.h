// Air resistance on a flying ball: every physics step the rigid body on the same scene object is
// slowed along its velocity by coefficient * speed^exponent (metres per second squared), whatever
// its mass. The rigid body's own drag is linear in the speed; a long shot needs a drag that grows
// faster than that, so that twice the launch speed carries far less than twice as far.
//
// Below kSlowestSpeed nothing is applied, so a ball that is about to rest is never kept awake by
// it (every push wakes a body) and falls asleep with exactly zero velocities.
#pragma once

#include "platform/core/Behaviour.h"

namespace content {

class AirDrag : public platform::Behaviour {
  public:
    // Metres per second; air resistance at this speed is negligible for any sensible coefficient.
    static constexpr float kSlowestSpeed = 1.0f;

    // Deceleration at 1 m/s in metres per second squared; 0 switches the drag off.
    float coefficient = 0;
    // 2 is the usual aerodynamic drag; higher flattens the carry of the fastest shots.
    float exponent = 2;

    const char* kindName() const override { return "AirDrag"; }
    void fixedUpdate() override;
};

}  // namespace content
