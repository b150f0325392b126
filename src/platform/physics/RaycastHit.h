// The nearest (or each) collider that a ray met in the 3D physics world.
#pragma once

#include "platform/core/math/Vector3.h"

namespace platform {

class Collider;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    // The body that moves the collider; null for a static collider.
    RigidBody* rigidBody = nullptr;
    // World point where the ray met the surface, and the surface's unit normal there.
    Vector3 point;
    Vector3 normal;
    // Metres from the ray's origin.
    float distance = 0;
};

}  // namespace platform
