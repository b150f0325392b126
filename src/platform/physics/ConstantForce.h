// A constant push on the rigid body of the same scene object: every physics step while this
// component is enabled and its object is active, the body gets `force` and `torque` in world axes
// and `relativeForce` and `relativeTorque` in its own axes, as ordinary forces (newtons and newton
// metres). Without a rigid body on its object it does nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/math/Vector3.h"

namespace platform {

class ConstantForce : public Component {
  public:
    const char* kindName() const override { return "ConstantForce"; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    Vector3 force;
    Vector3 relativeForce;
    Vector3 torque;
    Vector3 relativeTorque;

    // World use: adds this step's push to the body.
    void apply();

  protected:
    void attached() override;
    void destroyed() override;

  private:
    bool enabled_ = true;
    bool registered_ = false;
};

}  // namespace platform
