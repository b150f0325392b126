// The launch of a shot: the spin the ball is given and the one push along its own axes that
// follows, as the ball controller plays it a second after the shot button is let go. Tools and
// tests that launch a ball as a shot would go through here too.
#pragma once

#include "platform/core/math/Vector3.h"

namespace platform {
class RigidBody;
}

// The launch spin, radians per second in world axes; its x keeps the at-rest test false until the
// ball has come to a full stop.
inline constexpr platform::Vector3 kLaunchSpin{-1.472f, -26.51f, 0.0f};

// Spins the ball and adds, for the next physics step, `lift` along its up axis and `forward`
// along its forward axis (physics force units: the ball gains force x step length / mass).
void launchBall(platform::RigidBody& body, float lift, float forward);
