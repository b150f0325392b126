// The grass's hold on a ball that lies on it. While the ball touches a solid collider its spin is
// damped hard (angular drag `onGround`), in the air only lightly (`inAir`): a ball that cannot
// spin cannot roll, so it does not run on down a slope where friction alone would let it roll,
// and in the air its launch spin fades slowly enough never to read exactly zero before it comes
// down (the ball controller takes an exact zero for rest).
//
// A ball on the ground slower than `restSpeed` and spinning slower than `restSpin` is put to
// sleep at once: it lies still until something moves it. The engine would wake it whenever the
// ball controller turns it to face the flag or the shot button lifts its constraints, and on a
// slope a woken ball rolls a few centimetres, enough to turn its axes (and so the line and loft
// of the coming shot) by tens of degrees. The launch gives the ball spin before its push arrives,
// so a ball being launched is never held.
#pragma once

#include "platform/core/Behaviour.h"

namespace content {

class GroundGrip : public platform::Behaviour {
  public:
    float inAir = 5;
    float onGround = 100;
    float restSpeed = 0.5f;  // metres per second
    float restSpin = 5;      // radians per second

    const char* kindName() const override { return "GroundGrip"; }
    void fixedUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void onCollisionExit(const platform::Collision& collision) override;

    bool touching() const { return contacts_ > 0; }

  private:
    int contacts_ = 0;
};

}  // namespace content
