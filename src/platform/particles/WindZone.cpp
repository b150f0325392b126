/*
 * Turns a zone's settings and its node's pose into a settled WindField for one moment, and keeps
 * the zone registered with the ParticleSystem from attachment to destruction.
 */
#include "platform/particles/WindZone.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {

bool WindZone::active() const {
    return !isDestroyed() && object().activeInHierarchy();
}

WindField WindZone::field(float time) const {
    // At magnitude 0.5 the factor runs from 0.5 to 1.5; above 1 it dips below zero and reverses
    // the main wind.
    const float pulse =
        1.0f + windPulseMagnitude_ * std::sin(2.0f * pi * windPulseFrequency_ * time);
    WindField field{.mode = mode_,
                    .origin = node().position(),
                    .direction = node().forward().normalized(),
                    .strength = windMain_ * pulse,
                    .turbulence = windTurbulence_,
                    .radius = radius_,
                    .time = time};
    // Settling needs the time set above; accelerationAt reads the resulting sines and cosines for
    // its gusts.
    return field.settleSwing();
}

void WindZone::attached() {
    if (Engine* engine = Engine::current()) engine->ensureService<ParticleSystem>().add(*this);
}

void WindZone::destroyed() {
    if (Engine* engine = Engine::current()) {
        if (auto* system = engine->service<ParticleSystem>()) system->remove(*this);
    }
}

}  // namespace platform
