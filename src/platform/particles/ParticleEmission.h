// The emission part of an emitter: whether it emits on its own, and how many particles a second.
#pragma once

namespace platform {

struct ParticleEmission {
    bool enabled = true;
    // Particles a second of scaled time; fractions carry over from frame to frame.
    float rateOverTime = 10.0f;
};

}  // namespace platform
