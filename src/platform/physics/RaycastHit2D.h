// The nearest 2D collider that a ray met in the 2D physics world.
#pragma once

#include "platform/core/math/Vector2.h"

namespace platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // World point (x, y) where the ray met the collider, and the surface's unit normal there; a
    // ray that starts inside a collider meets it at its origin, facing back along the ray.
    Vector2 point;
    Vector2 normal;
    // Share of the cast length at the hit (0 to 1), and metres from the origin.
    float fraction = 0;
    float distance = 0;
};

}  // namespace platform
