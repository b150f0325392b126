/*
 * Launches an unfrozen ball; OnPointerDown lifts the constraints before this runs.
 */
#include "gameplay/BallLaunch.h"

#include "platform/physics/RigidBody.h"

void launchBall(platform::RigidBody& body, float lift, float forward) {
    body.setAngularVelocity(kLaunchSpin);
    body.addRelativeForce({0, lift, forward});
}
