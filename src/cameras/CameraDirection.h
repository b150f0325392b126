// The hole's chase camera. While the ball rests it swings round behind the ball's facing (the hole
// turns the ball to the flag), so the player looks down the line of the shot; while the ball flies
// the hole sets rotationDamping to 0 and the camera keeps its heading, carried along at a fixed
// distance behind and height above the ball. The chase runs after all per-frame work, so it sees
// the ball where this frame's physics and the hole left it.
#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector3.h"

namespace platform {
class RigidBody;
}

class CameraDirection : public platform::Behaviour {
  public:
    // The chase camera of the running hole; set once before the first frame.
    static inline std::shared_ptr<CameraDirection> instance;

    // The ball's node; the ball carries a rigid body.
    platform::Ref<platform::Node> Golfball;
    // The rigid body on Golfball, fetched again whenever the ball's body changes.
    platform::Ref<platform::RigidBody> playerRigid;
    // Horizontal distance of the camera behind the ball, in world units.
    float distance = 10;
    // Height of the camera above the ball's centre.
    float height = 5;
    // Height above the ball's centre of the point the camera looks at.
    float heightOffset = 0;
    // Rate of the height interpolation, per second: the factor reaches 1 in any frame of 5 ms or
    // more, so the camera is at its height in every ordinary frame.
    float heightDamping = 200;
    // Rate of the yaw interpolation, per second; 0 freezes the yaw. Written by the hole.
    float rotationDamping = 3;
    // Kept for the scenes that set it; nothing reads it.
    float maximumTilt = 15;
    // Roll of the camera in degrees, clamped to [-10, 10] when applied.
    float tiltAngle = 0;
    // Swing round to the other side when the ball rolls backwards against its own facing.
    bool reverseCam = true;
    // Highway mode: the camera is pinned to x = 0 and never turns.
    bool highwayCam = false;
    // Camera position minus ball position, taken once before the first frame.
    platform::Vector3 offset;
    // Ball position plus offset, refreshed every frame; the chase does not read it.
    platform::Vector3 campos;

    const char* kindName() const override { return "CameraDirection"; }
    void start() override;
    void update() override;
    void lateUpdate() override;
};
