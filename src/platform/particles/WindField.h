// One wind zone's wind, fixed for one particle update: the acceleration it gives a particle at a
// world point, per unit of the emitter's external-forces multiplier (metres per second squared).
//
// Directional wind blows along the zone's forward axis everywhere. Spherical wind blows away from
// the zone's centre, strongest there and fading linearly to nothing at its radius. On top of the
// main strength, turbulence gives each particle a smooth gust of its own: every axis swings within
// [-turbulence, +turbulence] at a phase set by the particle's random seed, so two runs agree bit
// for bit without any draw from the random source per frame.
#pragma once

#include <cstdint>

#include "platform/core/math/Vector3.h"

namespace platform {

enum class WindZoneMode { Directional, Spherical };

struct WindField {
    WindZoneMode mode = WindZoneMode::Directional;
    Vector3 origin{};
    // Unit forward axis of the zone.
    Vector3 direction{0.0f, 0.0f, 1.0f};
    // Main strength with the pulse applied.
    float strength = 0.0f;
    float turbulence = 0.0f;
    float radius = 0.0f;
    // Seconds of particle time, for the gusts.
    float time = 0.0f;
    // The sine and cosine of each axis's swing at that time (set by settleSwing), from which a
    // particle's gust follows by the angle sum with its own phase: no sine a particle.
    Vector3 swingSine{}, swingCosine{};

    // Works out the swing for the field's time; a field is settled before it moves particles.
    WindField& settleSwing();
    Vector3 accelerationAt(const Vector3& worldPoint, uint32_t particleSeed) const;
};

}  // namespace platform
