// Particle collisions: a particle falling onto a collider gives one collision event and one
// message to the emitter's behaviours, with the hit's point, normal, velocity and object; a
// bouncing particle leaves the surface; colliders on layers outside the mask are passed through;
// a particle carried across a collider lands on it when the carry is swept, and passes it when it
// is put there at once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ParticleFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/BoxCollider.h"

namespace platform {
namespace {

using fixtures::ParticleFixture;

// Records every particle collision message and the events the emitter gives for it.
class CollisionRecorder : public Behaviour {
  public:
    std::vector<SceneObject*> others;
    std::vector<ParticleCollisionEvent> events;

    void onParticleCollision(SceneObject& other) override {
        others.push_back(&other);
        std::vector<ParticleCollisionEvent> found;
        object().getComponent<ParticleEmitter>()->getCollisionEvents(other, found);
        events.insert(events.end(), found.begin(), found.end());
    }
};

struct CollisionScene : ParticleFixture {
    SceneObject& ground = engine.createObject("Ground");
    CollisionRecorder& recorder = object.addComponent<CollisionRecorder>();

    CollisionScene() {
        // The ground's top face is at y = 0.5.
        ground.addComponent<BoxCollider>(Vector3{10, 1, 10});
        emitter.setGravityModifier(1);
        emitter.collision().enabled = true;
        emitter.emit(EmitParams{.position = Vector3{0, 2, 0}});
    }
};

TEST(ParticleCollision, AFallingParticleGivesOneEventAtTheSurface) {
    CollisionScene scene;
    scene.emitter.collision().lifetimeLoss = 1;
    scene.frames(120);
    ASSERT_EQ(scene.recorder.others.size(), 1u);
    EXPECT_EQ(scene.recorder.others[0], &scene.ground);
    ASSERT_EQ(scene.recorder.events.size(), 1u);
    const ParticleCollisionEvent& event = scene.recorder.events[0];
    EXPECT_NEAR(event.intersection.y, 0.5f, 1e-3f);
    EXPECT_NEAR(event.intersection.x, 0, 1e-4f);
    EXPECT_EQ(event.normal, Vector3::up());
    // Fallen 1.5 m: about sqrt(2 g h) downwards.
    EXPECT_NEAR(event.velocity.y, -std::sqrt(2 * ParticleEmitter::kGravity * 1.5f), 0.2f);
    EXPECT_EQ(event.other.get(), &scene.ground);
    EXPECT_NE(event.collider.get(), nullptr);
    EXPECT_EQ(scene.emitter.particleCount(), 0);
}

TEST(ParticleCollision, ABouncingParticleLeavesTheSurfaceSlower) {
    CollisionScene scene;
    scene.emitter.collision().bounce = 0.5f;
    scene.emitter.collision().dampen = 0.2f;
    while (scene.recorder.events.empty() && scene.engine.frameCount() < 120)
        scene.frames(1);
    ASSERT_EQ(scene.recorder.events.size(), 1u);
    ASSERT_EQ(scene.emitter.particleCount(), 1);
    const Particle& particle = scene.emitter.particles()[0];
    const float arriving = scene.recorder.events[0].velocity.y;
    EXPECT_NEAR(particle.velocity.y, -arriving * 0.5f * 0.8f, 1e-4f);
    EXPECT_GT(particle.position.y, 0.5f);
    EXPECT_LT(particle.position.y, 0.51f);
}

TEST(ParticleCollision, OnlyCollidersOnMaskedLayersAreHit) {
    struct Case {
        const char* name;
        bool collisionOn;
        uint32_t mask;
        size_t events;
    };
    const Case cases[] = {{"ground's layer in the mask", true, 1u << 3, 1},
                          {"ground's layer not in the mask", true, ~(1u << 3), 0},
                          {"collision off", false, 0xFFFFFFFFu, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollisionScene scene;
        scene.ground.setLayer(3);
        scene.emitter.collision().enabled = c.collisionOn;
        scene.emitter.collision().collidesWith = c.mask;
        scene.emitter.collision().lifetimeLoss = 1;
        scene.frames(60);
        EXPECT_EQ(scene.recorder.events.size(), c.events);
        EXPECT_EQ(scene.emitter.particleCount(), c.events == 0 ? 1 : 0);
    }
}

TEST(ParticleCollision, ASweptCarryLandsOnWhatItCrossesAndACutPassesIt) {
    struct Case {
        const char* name;
        ParticleEmitter::Carry how;
        size_t events;
        int alive;
    };
    const Case cases[] = {{"swept", ParticleEmitter::Carry::Swept, 1, 0},
                          {"at once", ParticleEmitter::Carry::AtOnce, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollisionScene scene;
        scene.emitter.setGravityModifier(0);
        scene.emitter.collision().lifetimeLoss = 1;
        // From 2 m to 1 m below the ground's top face, in one frame.
        scene.emitter.carryParticles({0, -2.5f, 0}, c.how);
        scene.frames(1);
        ASSERT_EQ(scene.recorder.events.size(), c.events);
        ASSERT_EQ(scene.emitter.particleCount(), c.alive);
        if (c.events) {
            EXPECT_NEAR(scene.recorder.events[0].intersection.y, 0.5f, 1e-3f);
        } else {
            EXPECT_EQ(scene.emitter.particles()[0].position, (Vector3{0, -0.5f, 0}));
        }
    }
}

}  // namespace
}  // namespace platform
