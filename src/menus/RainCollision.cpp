/*
 * Turns the drops' hits on one object into bursts of randomised splash particles, described in
 * world space and passed to the shared emit function.
 */
#include "menus/RainCollision.h"

#include "menus/RainSplash.h"
#include "platform/core/Engine.h"

void RainCollision::onParticleCollision(platform::SceneObject& other) {
    auto* splashes = RainExplosion.get();
    auto* drops = RainParticleSystem.get();
    if (!splashes || !drops) return;
    drops->getCollisionEvents(other, collisionEvents);
    auto& random = platform::engine()->random();
    for (const platform::ParticleCollisionEvent& hit : collisionEvents) {
        // The integer range leaves out its upper bound: 2, 3 or 4 particles.
        const int count = random.range(2, 5);
        for (int i = 0; i < count; ++i) {
            menus::SplashParticle particle{
                .worldPoint = hit.intersection, .lifetime = kSplashLifetime, .color = color};
            // Drawn in the order y, z, x.
            particle.worldVelocity.y = random.range(1.0f, 3.0f);
            // Sideways speeds centre on zero while y stays positive, so splashes scatter upwards.
            particle.worldVelocity.z = random.range(-2.0f, 2.0f);
            particle.worldVelocity.x = random.range(-2.0f, 2.0f);
            particle.size = random.range(0.05f, 0.1f);
            menus::emitSplashParticle(*splashes, particle);
        }
    }
}
