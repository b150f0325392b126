/*
 * Startup records the emitters' own rate, speeds and sizes, and every frame derives fresh values
 * from that record. Placement comes first in a frame, because it sets the camera factor that the
 * splashes use. The collision steps then copy live particles into one shared work array, test each
 * against the 2D world with a ray as long as its move in this frame, and write the copy back only
 * if something changed. Drops and mist use the array one after the other, so nothing in it
 * outlasts a step.
 */
#include "menus/RainScript2D.h"

#include <span>

#include "common/EditorReference.h"
#include "menus/RainScript.h"
#include "menus/RainSplash.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics/Physics2DWorld.h"

namespace {

// A camera's orthographic size over this is the factor of the emitters' speeds and sizes.
constexpr float kCameraSizeToMultiplier = 0.25f;

}  // namespace

// The base is the rate recorded at the start, so a strength of 0.5 gives half of it, however often
// this is asked.
float RainScript2D::RainFallEmissionRate() {
    return initialEmissionRain * RainIntensity;
}

// Points into the 3D effect's own list, so the result is null until a 3D effect has started.
const std::vector<platform::Ref<platform::Camera>>* RainScript2D::endOfHoleCameras() {
    auto* rain3D = game::require(RainScript::instance, ownerName(), "RainScript.instance");
    return rain3D ? &rain3D->camera2 : nullptr;
}

void RainScript2D::start() {
    BaseRainScript::start();
    // These must be read before the first placement, which overwrites the emitters' speeds and
    // sizes. Scaling the current values instead of the recorded ones would multiply the factor in
    // again every frame.
    if (auto* rain = RainFallParticleSystem.get()) {
        initialEmissionRain = rain->emission().rateOverTime;
        initialStartSpeedRain = rain->startSpeed();
        initialStartSizeRain = rain->startSize();
    }
    if (auto* mist = RainMistParticleSystem.get()) {
        initialStartSpeedMist = mist->startSpeed();
        initialStartSizeMist = mist->startSize();
    }
    if (auto* splash = RainExplosionParticleSystem.get()) {
        initialStartSpeedExplosion = splash->startSpeed();
        initialStartSizeExplosion = splash->startSize();
    }
}

void RainScript2D::update() {
    BaseRainScript::update();
    if (auto* camera = game::require(Camera, ownerName(), "Camera")) place(*camera);
    if (auto* rain = RainFallParticleSystem.get()) collideDrops(*rain);
    if (auto* mist = RainMistParticleSystem.get(); mist && CollisionMask != 0) collideMist(*mist);
}

void RainScript2D::place(const platform::Camera& camera) {
    // An orthographic size of 8 gives a factor of 2, and a size of 4 leaves the recorded speeds
    // and sizes as they were.
    cameraMultiplier = camera.orthographicSize() * kCameraSizeToMultiplier;
    const platform::Vector3 corner = camera.viewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const platform::Vector3 opposite = camera.viewportToWorldPoint({1.0f, 1.0f, 1.0f});
    // Sorting each axis keeps the extents from going negative when a turned camera swaps the order
    // of its corners.
    const platform::Vector3 low{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y),
                                std::min(corner.z, opposite.z)};
    const platform::Vector3 high{std::max(corner.x, opposite.x), std::max(corner.y, opposite.y),
                                 std::max(corner.z, opposite.z)};
    visibleBounds = {.center = (low + high) * 0.5f, .extents = (high - low) * 0.5f};
    visibleWorldWidth = visibleBounds.size().x;
    // A visible height of 10 with the default 0.15 puts the emitters 1.5 above the top edge.
    yOffset = visibleBounds.size().y * RainHeightMultiplier;
    const float top = visibleBounds.max().y + yOffset;

    const platform::Node* view = FollowCamera ? chooseView() : nullptr;
    struct Spread {
        platform::ParticleEmitter* emitter;
        platform::MinMax speed;
        platform::MinMax size;
    };
    for (const Spread& spread :
         {Spread{RainFallParticleSystem.get(), initialStartSpeedRain, initialStartSizeRain},
          Spread{RainMistParticleSystem.get(), initialStartSpeedMist, initialStartSizeMist},
          Spread{RainExplosionParticleSystem.get(), initialStartSpeedExplosion,
                 initialStartSizeExplosion}}) {
        // A missing emitter is passed over, and the others are still placed.
        if (!spread.emitter) continue;
        platform::Node& place = spread.emitter->node();
        const platform::Vector3 own = place.position();
        if (!FollowCamera) {
            place.setPosition({own.x, top, own.z});
        } else if (view) {
            // When following finds no view the emitter stays where it is, but its width, speed and
            // size are still updated below.
            place.setPosition({view->position().x, top, own.z});
        }
        place.setLocalScale({visibleWorldWidth * RainWidthMultiplier, 1.0f, 1.0f});
        spread.emitter->setStartSpeed(spread.speed * cameraMultiplier);
        spread.emitter->setStartSize(spread.size * cameraMultiplier);
    }
}

bool RainScript2D::hitsCollider(const platform::ParticleEmitter& emitter,
                                const platform::Particle& particle) const {
    const auto* world = platform::engine()->service<platform::Physics2DWorld>();
    if (!world) return false;  // no 2D collider was ever made
    const platform::Vector3 origin = emitter.toWorldPoint(particle.position);
    const platform::Vector3 velocity = emitter.toWorldDirection(particle.velocity);
    // The ray covers only this frame's travel: at 12 m/s and a frame of 0.02 s it is 0.24 m long.
    const float distance = velocity.length() * platform::engine()->clock().deltaTime();
    return world->raycast({origin.x, origin.y}, {velocity.x, velocity.y}, distance, CollisionMask)
        .has_value();
}

void RainScript2D::collideDrops(platform::ParticleEmitter& rain) {
    auto* splashes = RainExplosionParticleSystem.get();
    const bool collide = CollisionMask != 0;
    // With no layers to hit and no splash emitter the drops need not be read at all.
    if (!collide && !splashes) return;
    if (rain.particleCount() > static_cast<int>(particles.size())) return;
    const int count = rain.getParticles(std::span<platform::Particle>(particles));
    const std::span<platform::Particle> drops(particles.data(), static_cast<size_t>(count));

    bool changed = false;
    if (collide) {
        auto& random = platform::engine()->random();
        for (platform::Particle& drop : drops) {
            if (!hitsCollider(rain, drop)) continue;
            // The smaller value wins, so a hit can shorten a drop's life but never lengthen it.
            // With the default 0.02 the drawn time lies between 0.01 and 0.04 s; a setting of 0
            // ends the drop outright.
            drop.remainingLifetime =
                CollisionLifeTimeRain == 0.0f
                    ? 0.0f
                    : std::min(drop.remainingLifetime, random.range(CollisionLifeTimeRain * 0.5f,
                                                                    CollisionLifeTimeRain * 2.0f));
            changed = true;
        }
    }
    // This comes after the hits so that a drop just cut short splashes in the same frame. Drops
    // close to their natural end splash too, whether or not they hit anything.
    if (splashes) {
        for (const platform::Particle& drop : drops)
            if (drop.remainingLifetime < kSplashLifetime)
                splash(*splashes, rain.toWorldPoint(drop.position));
    }
    if (changed) rain.setParticles(drops);
}

void RainScript2D::collideMist(platform::ParticleEmitter& mist) {
    if (mist.particleCount() > static_cast<int>(particles.size())) return;
    const int count = mist.getParticles(std::span<platform::Particle>(particles));
    const std::span<platform::Particle> drifting(particles.data(), static_cast<size_t>(count));
    bool changed = false;
    for (platform::Particle& particle : drifting) {
        if (!hitsCollider(mist, particle)) continue;
        // The factor applies again in each frame with a hit: after two such frames at 0.75 the
        // particle keeps 0.5625 of its speed.
        particle.velocity *= RainMistCollisionMultiplier;
        changed = true;
    }
    if (changed) mist.setParticles(drifting);
}

void RainScript2D::splash(platform::ParticleEmitter& emitter, const platform::Vector3& worldPoint) {
    auto& random = platform::engine()->random();
    const int count = random.range(2, 5);
    for (int i = 0; i < count; ++i) {
        menus::SplashParticle particle{.worldPoint = worldPoint, .color = explosionColor};
        // Speeds and sizes grow with the view while the lifetime does not. At a factor of 2 the
        // sideways speed lies within 4 m/s either way and the upward speed between 2 and 6.
        particle.worldVelocity.x = random.range(-2.0f, 2.0f) * cameraMultiplier;
        particle.worldVelocity.y = random.range(1.0f, 3.0f) * cameraMultiplier;
        particle.lifetime = random.range(0.1f, 0.2f);
        particle.size = random.range(0.05f, 0.1f) * cameraMultiplier;
        menus::emitSplashParticle(emitter, particle);
    }
}
