// The grass's hold on a ball that lies on it: while the ball touches a solid collider its spin is
// damped hard (angular drag `onGround`), in the air only lightly (`inAir`). A ball that cannot
// spin cannot roll, so it does not creep down a slope where friction alone would let it roll
// forever; and in the air its launch spin fades slowly enough never to read exactly zero before
// it comes down (the ball controller takes an exact zero for rest).
#pragma once

#include "platform/core/Behaviour.h"

namespace content {

class GroundGrip : public platform::Behaviour {
  public:
    float inAir = 5;
    float onGround = 100;

    const char* kindName() const override { return "GroundGrip"; }
    void fixedUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void onCollisionExit(const platform::Collision& collision) override;

    bool touching() const { return contacts_ > 0; }

  private:
    int contacts_ = 0;
};

}  // namespace content
