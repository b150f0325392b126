#include "platform/particles/WindField.h"

#include <cmath>

#include "platform/core/math/MathUtil.h"

namespace platform {

namespace {

// Ten bits of the seed as a phase in [0, 2 pi).
float phaseFrom(uint32_t seed, int shift) {
    return static_cast<float>((seed >> shift) & 1023u) * (2.0f * pi / 1024.0f);
}

}  // namespace

Vector3 WindField::accelerationAt(const Vector3& worldPoint, uint32_t particleSeed) const {
    Vector3 blow = direction;
    float falloff = 1.0f;
    if (mode == WindZoneMode::Spherical) {
        const Vector3 offset = worldPoint - origin;
        const float distance = offset.length();
        if (distance >= radius) return Vector3::zero();
        falloff = 1.0f - distance / radius;
        blow = distance > 1e-6f ? offset / distance : Vector3::zero();
    }
    Vector3 acceleration = blow * strength;
    if (turbulence != 0.0f) {
        // Incommensurate angular speeds (radians a second), so the axes never swing in step.
        const Vector3 gust{std::sin(time * 2.1f + phaseFrom(particleSeed, 0)),
                           std::sin(time * 2.9f + phaseFrom(particleSeed, 10)),
                           std::sin(time * 1.7f + phaseFrom(particleSeed, 20))};
        acceleration += gust * turbulence;
    }
    return acceleration * falloff;
}

}  // namespace platform
