// The collision part of ParticleEmitter: each particle's movement in a frame is a ray cast against
// the 3D physics world; a hit stops it at the surface (nudged off it), bounces and slows it, takes
// lifetime from it and is recorded for the messages sent once every emitter has moved.
#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

// Metres. A particle stopped at a surface is left this far off it, so that the next frame's ray
// starts outside the collider.
constexpr float kSurfaceClearance = 1e-3f;

}  // namespace

const PhysicsWorld* ParticleEmitter::physicsWorld() {
    Engine* engine = Engine::current();
    return engine ? engine->service<PhysicsWorld>() : nullptr;
}

void ParticleEmitter::moveColliding(Particle& particle, const Vector3& step, const Frame& frame,
                                    const RayBatch& rays) {
    const Vector3 start =
        frame.local ? frame.origin + frame.rotation * particle.position : particle.position;
    const auto hit = rays.segmentCast(start, start + frame.toWorld(step));
    if (!hit || !hit->collider) {
        particle.position += step;
        return;
    }
    const Vector3 arriving = frame.toWorld(particle.velocity);
    collisionEvents_.push_back({.intersection = hit->point,
                                .normal = hit->normal,
                                .velocity = arriving,
                                .collider = Ref<Collider>(*hit->collider),
                                .other = Ref<SceneObject>(hit->collider->object())});

    particle.remainingLifetime -= collision_.lifetimeLoss * particle.startLifetime;
    const Vector3 alongNormal = hit->normal * Vector3::dot(arriving, hit->normal);
    const Vector3 leaving =
        (arriving - alongNormal - alongNormal * collision_.bounce) * (1.0f - collision_.dampen);
    const Vector3 rest = hit->point + hit->normal * kSurfaceClearance;
    particle.position = frame.local ? frame.inverseRotation * (rest - frame.origin) : rest;
    particle.velocity = frame.fromWorld(leaving);
}

void ParticleEmitter::sendCollisionMessages() {
    if (collisionEvents_.empty() || !collision_.sendCollisionMessages) return;
    // Each object that was hit hears once, in the order of its first hit.
    std::vector<std::shared_ptr<SceneObject>> others;
    for (const ParticleCollisionEvent& event : collisionEvents_) {
        auto other = event.other.lock();
        if (other && std::find(others.begin(), others.end(), other) == others.end())
            others.push_back(std::move(other));
    }
    // Held references: a message may destroy behaviours or the emitter's own object.
    std::vector<std::shared_ptr<Behaviour>> listeners;
    for (Behaviour* behaviour : object().getComponents<Behaviour>())
        listeners.push_back(behaviour->sharedAs<Behaviour>());
    for (const auto& other : others) {
        for (const auto& listener : listeners) {
            if (other->isDestroyed()) break;
            if (listener->isActiveAndEnabled()) listener->onParticleCollision(*other);
        }
    }
}

}  // namespace platform
