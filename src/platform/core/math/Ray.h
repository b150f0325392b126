// A ray: an origin and a unit direction in world space.
#pragma once

#include "platform/core/math/Vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
