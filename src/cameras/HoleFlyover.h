// The hole's opening shows the way to the green: while the banner is up, the main camera first
// looks at the green from above its near side, then glides back along the hole to where the
// chase camera stands behind the ball, arriving before the shot controls appear. It rides on the
// main camera after the chase camera (CameraDirection) and overrides its pose until the glide
// ends; the chase then goes on from the very pose it had at the start, so it behaves as if the
// fly-over had never been.
#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

class HoleFlyover : public platform::Behaviour {
  public:
    platform::Ref<platform::Node> flag;  // the green's flag
    // Whether the hole's play has begun, when the hole tells: the fly-over then ends at once.
    std::function<bool()> playBegun;
    float lookAtGreen = 1.5f;  // seconds spent looking at the green
    float glide = 3.5f;        // seconds of the glide back to the tee
    float viewBack = 20;       // metres short of the flag, towards the tee, of the green's view
    float viewHeight = 8;      // metres above the flag
    float arc = 15;            // extra height of the glide's middle, metres

    const char* kindName() const override { return "HoleFlyover"; }
    void lateUpdate() override;
    bool flying() const { return started_ && !done_; }

  private:
    void land();
    bool started_ = false;
    bool done_ = false;
    float elapsed_ = 0;
    platform::Vector3 homePosition_;
    platform::Quaternion homeRotation_;
};
