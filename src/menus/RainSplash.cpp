/*
 * Emits one splash particle given in world space, first converting its point and velocity when the
 * emitter simulates in local space.
 */
#include "menus/RainSplash.h"

#include "platform/core/Node.h"
#include "platform/particles/EmitParams.h"

namespace menus {

void emitSplashParticle(platform::ParticleEmitter& emitter, const SplashParticle& particle) {
    platform::Vector3 point = particle.worldPoint;
    platform::Vector3 velocity = particle.worldVelocity;
    if (emitter.simulationSpace() == platform::SimulationSpace::Local) {
        // The emitter's frame is its position and rotation; its scale never applies to particles.
        const platform::Quaternion toLocal = emitter.node().rotation().inverse();
        // A point loses the emitter's position before it is turned: with an unturned emitter at
        // height 10, a hit at 12 becomes 2. Velocity is a direction, so it is only turned.
        point = toLocal * (point - emitter.node().position());
        velocity = toLocal * velocity;
    }
    emitter.emit(platform::EmitParams{.position = point,
                                      .velocity = velocity,
                                      .startLifetime = particle.lifetime,
                                      .startSize = particle.size,
                                      .startColor = particle.color});
}

}  // namespace menus
