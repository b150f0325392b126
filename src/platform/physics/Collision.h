// What a behaviour hears of a contact between two solid colliders (onCollisionEnter and
// onCollisionExit). Everything is seen from the receiving side: `collider` is the other one.
#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"

namespace platform {

class Collider;
class RigidBody;

struct ContactPoint {
    // World point midway between the two surfaces.
    Vector3 point;
    // Unit normal pointing from the other collider towards the receiving one.
    Vector3 normal;
    // Distance between the surfaces along the normal; negative while they overlap.
    float separation = 0;
};

struct Collision {
    // The other collider and the body that moves it (null for a static collider).
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;
    // The other body's velocity minus the receiving body's as they came together, in metres per
    // second (a static collider counts as still): a ball falling onto the ground at 5 m/s reads
    // (0, 5, 0) on the ball's side.
    Vector3 relativeVelocity;
    // The touching points when the contact began; empty for an exit.
    std::vector<ContactPoint> contacts;
};

}  // namespace platform
