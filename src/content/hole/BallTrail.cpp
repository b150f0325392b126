#include "content/hole/BallTrail.h"

#include <algorithm>
#include <memory>

#include "gameplay/SelectShots.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

using platform::Vector3;

namespace {

// A putter distance is the chosen one: the next shot (or the one under way) is a putt.
bool puttingClubChosen() {
    const auto& clubs = SelectShots::instance;
    return clubs && !clubs->isDestroyed() && (clubs->is5_5 || clubs->is8_5 || clubs->is13);
}

}  // namespace

bool BallTrail::ballFlies(const platform::RigidBody& body) const {
    if (body.isSleeping() || body.velocity().length() < slowestSpeed) return false;
    if (puttingClubChosen()) return false;
    const platform::Engine* engine = platform::Engine::current();
    const platform::PhysicsWorld* world =
        engine ? engine->service<platform::PhysicsWorld>() : nullptr;
    if (!world) return false;
    // Looks down from the ball's centre (a ray from inside the ground would pass through it),
    // past the ball's own sphere.
    const Vector3 centre = body.object().node().position();
    const auto hits =
        world->raycastAll(platform::Ray{centre, Vector3{0, -1, 0}}, ballRadius + flightHeight);
    return std::none_of(hits.begin(), hits.end(), [&](const platform::RaycastHit& hit) {
        return hit.collider && &hit.collider->object() != &body.object();
    });
}

void BallTrail::update() {
    platform::RigidBody* body = ball.get();
    platform::ParticleEmitter* emitter = marks.get();
    if (!body || !emitter) return;
    fade(*emitter);

    const Vector3 position = body->object().node().position();
    const bool flewBefore = flying_;
    flying_ = ballFlies(*body);
    const float step = Vector3::distance(last_, position);
    const Vector3 from = last_;
    last_ = position;
    // The trail starts where the ball is first seen flying, never from where it was before.
    if (!flying_ || !flewBefore || step > longestStep) {
        travelled_ = 0;
        return;
    }
    // Marks at every `spacing` metres of this frame's stretch of the path.
    if (step <= 0) return;
    const Vector3 direction = (position - from) / step;
    float along = spacing - travelled_;
    for (; along <= step; along += spacing) {
        emitter->emit({.position = from + direction * along,
                       .velocity = Vector3::zero(),
                       .startLifetime = lifetime,
                       .startColor = platform::Color{1, 1, 1, startAlpha}});
    }
    travelled_ = step - (along - spacing);
}

void BallTrail::fade(platform::ParticleEmitter& emitter) {
    if (emitter.particleCount() == 0) return;
    emitter.getParticles(scratch_);
    for (platform::Particle& mark : scratch_) {
        const float left = mark.startLifetime > 0 ? mark.remainingLifetime / mark.startLifetime : 0;
        mark.color.a = startAlpha * std::max(left, 0.0f);
    }
    emitter.setParticles(scratch_);
}

BallTrail& addBallTrail(platform::Engine& engine, platform::SceneObject& ball, float radius) {
    auto& object = engine.createObject("BallTrail", &ball.node());
    auto& emitter = object.addComponent<platform::ParticleEmitter>();
    emitter.setSimulationSpace(platform::SimulationSpace::World);
    emitter.emission().enabled = false;
    emitter.setMaxParticles(1000);
    emitter.setStartSpeed(platform::MinMax::constant(0));
    emitter.setStartSize(platform::MinMax::constant(radius * 1.2f));
    auto material = std::make_shared<platform::Material>("BallTrail", "Particles/Trail");
    emitter.renderer().material = std::move(material);

    auto& trail = ball.addComponent<BallTrail>();
    trail.ball = ball.getComponent<platform::RigidBody>();
    trail.marks = emitter;
    trail.ballRadius = radius;
    return trail;
}

}  // namespace content
