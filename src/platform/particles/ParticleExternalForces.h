// Whether wind zones push an emitter's particles, and how hard: a particle accelerates by the
// zone's wind (metres per second squared per unit of wind strength) times the multiplier.
#pragma once

namespace platform {

struct ParticleExternalForces {
    bool enabled = false;
    float multiplier = 1.0f;
};

}  // namespace platform
