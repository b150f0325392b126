// Splashes where the drops of a colliding rain emitter hit the world: a behaviour on the emitter's
// scene object that the particle system tells of each object the drops hit, and that emits a
// small burst on the splash emitter at every hit point.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleCollisionEvent.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Color.h"

class RainCollision : public platform::Behaviour {
  public:
    // Lifetime (seconds) of every splash particle.
    static constexpr float kSplashLifetime = 0.75f;

    static inline platform::Color color = platform::Color::white();  // of every splash particle
    std::vector<platform::ParticleCollisionEvent> collisionEvents;   // the hits on one object
    platform::Ref<platform::ParticleEmitter> RainExplosion;          // where splashes are emitted
    platform::Ref<platform::ParticleEmitter> RainParticleSystem;     // the colliding drops

    // A burst of 2 to 4 splash particles at each of the drops' hits on `other`, when both
    // emitters are set.
    void onParticleCollision(platform::SceneObject& other) override;
};
