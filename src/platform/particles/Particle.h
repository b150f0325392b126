// One live particle as emitters hand it out and take it back: position and velocity in the
// emitter's simulation space (world, or the emitter's own frame), lifetimes in seconds, size in
// metres and colour. A particle whose remaining lifetime is 0 or less (within 10 microseconds) dies
// at the next advance.
#pragma once

#include <cstdint>

#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"

namespace platform {

struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color{};
    // Fixed at emission: gives each particle its own turbulence in the wind.
    uint32_t randomSeed = 0;
};

}  // namespace platform
