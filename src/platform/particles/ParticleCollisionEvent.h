// One particle hitting a collider: where (world space), the surface normal there, the particle's
// world velocity as it arrived, and what it hit. Events last until the emitter's next advance.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"

namespace platform {

class Collider;

struct ParticleCollisionEvent {
    Vector3 intersection{};
    Vector3 normal{};
    Vector3 velocity{};
    Ref<Collider> collider{};
    // The collider's scene object.
    Ref<SceneObject> other{};
};

}  // namespace platform
