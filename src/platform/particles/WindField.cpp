#include "platform/particles/WindField.h"

#include <array>
#include <cmath>

#include "platform/core/math/MathUtil.h"

namespace platform {

namespace {

// The sine and cosine of the 1024 phases a particle's seed picks from: ten bits of the seed as a
// phase in [0, 2 pi).
struct Phases {
    std::array<float, 1024> sine{}, cosine{};
    Phases() {
        for (size_t i = 0; i < sine.size(); ++i) {
            const float phase = static_cast<float>(i) * (2.0f * pi / 1024.0f);
            sine[i] = std::sin(phase);
            cosine[i] = std::cos(phase);
        }
    }
};
const Phases& phases() {
    static const Phases table;
    return table;
}

// sin(swing + phase), the phase from ten bits of the seed.
float swingWithPhase(const Phases& table, float swingSine, float swingCosine, uint32_t seed,
                     int shift) {
    const size_t phase = (seed >> shift) & 1023u;
    return swingSine * table.cosine[phase] + swingCosine * table.sine[phase];
}

}  // namespace

WindField& WindField::settleSwing() {
    // Incommensurate angular speeds (radians a second), so the axes never swing in step.
    const Vector3 swing{time * 2.1f, time * 2.9f, time * 1.7f};
    swingSine = {std::sin(swing.x), std::sin(swing.y), std::sin(swing.z)};
    swingCosine = {std::cos(swing.x), std::cos(swing.y), std::cos(swing.z)};
    return *this;
}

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
        const Phases& table = phases();
        const Vector3 gust{swingWithPhase(table, swingSine.x, swingCosine.x, particleSeed, 0),
                           swingWithPhase(table, swingSine.y, swingCosine.y, particleSeed, 10),
                           swingWithPhase(table, swingSine.z, swingCosine.z, particleSeed, 20)};
        acceleration += gust * turbulence;
    }
    return acceleration * falloff;
}

}  // namespace platform
