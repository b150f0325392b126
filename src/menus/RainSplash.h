// A splash of the rain effect: particles emitted where a drop hits something. Hits are found in
// world space; an emitter keeps its particles in its own simulation space, so the splash's point
// and velocity are turned into that space before they are emitted.
#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Color.h"

namespace menus {

struct SplashParticle {
    platform::Vector3 worldPoint{};
    platform::Vector3 worldVelocity{};  // metres per second
    float lifetime = 0.0f;              // seconds
    float size = 0.0f;                  // metres
    platform::Color color{};
};

void emitSplashParticle(platform::ParticleEmitter& emitter, const SplashParticle& particle);

}  // namespace menus
