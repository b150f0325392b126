// Splashes of colliding drops: every hit of the drop emitter on an object gives a burst of 2 to 4
// splash particles at the hit point, each living 0.75 s in the splash colour; with either emitter
// missing nothing is emitted.
#include "menus/RainCollision.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/particles/EmitParams.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/BoxCollider.h"

namespace menus::testing {
namespace {

using platform::Vector3;

constexpr float kFrame = 1.0f / 60;

struct CollisionScene {
    platform::Engine engine;
    platform::ParticleEmitter& drops = quiet(engine.createObject("RainFall"));
    platform::ParticleEmitter& splashes = quiet(engine.createObject("RainExplosion"));
    RainCollision& collision = drops.object().addComponent<RainCollision>();

    CollisionScene() {
        // The ground's top face is at y = 0.5.
        engine.createObject("Ground").addComponent<platform::BoxCollider>(Vector3{10, 1, 10});
        drops.setGravityModifier(1);
        drops.collision().enabled = true;
        drops.collision().lifetimeLoss = 1;
        collision.RainExplosion = splashes;
        collision.RainParticleSystem = drops;
    }
    static platform::ParticleEmitter& quiet(platform::SceneObject& object) {
        auto& emitter = object.addComponent<platform::ParticleEmitter>();
        emitter.emission().enabled = false;
        emitter.shape().enabled = false;
        emitter.setSimulationSpace(platform::SimulationSpace::World);
        emitter.setStartLifetime(platform::MinMax::constant(100));
        emitter.setStartSpeed(platform::MinMax::constant(0));
        return emitter;
    }
    // Runs frames until the drops hit the ground or splashes appear (at most two seconds).
    void fall() {
        for (int frame = 0;
             frame < 120 && drops.collisionEvents().empty() && splashes.particleCount() == 0;
             ++frame)
            engine.tick(kFrame);
    }
};

TEST(RainCollision, EveryHitGivesABurstOfSplashesAtTheHitPoint) {
    CollisionScene scene;
    scene.drops.emit(platform::EmitParams{.position = Vector3{1, 2, -1}});
    scene.drops.emit(platform::EmitParams{.position = Vector3{-2, 2, 2}});
    scene.fall();
    ASSERT_EQ(scene.collision.collisionEvents.size(), 2u) << "both drops hit in one frame";

    // The splashes were made after the drops moved in the last frame: they have not moved yet.
    int nearFirst = 0;
    for (const platform::Particle& splash : scene.splashes.particles()) {
        EXPECT_NEAR(splash.position.y, 0.5f, 1e-3f);
        nearFirst += splash.position.x > 0 ? 1 : 0;
        EXPECT_EQ(splash.startLifetime, RainCollision::kSplashLifetime);
        EXPECT_EQ(splash.color, RainCollision::color);
        EXPECT_GE(splash.velocity.y, 1);
        EXPECT_LE(splash.velocity.y, 3);
        for (float across : {splash.velocity.x, splash.velocity.z}) {
            EXPECT_GE(across, -2);
            EXPECT_LE(across, 2);
        }
        EXPECT_GE(splash.size, 0.05f);
        EXPECT_LE(splash.size, 0.1f);
    }
    const int total = scene.splashes.particleCount();
    EXPECT_GE(total, 4) << "2 to 4 for each of the two hits";
    EXPECT_LE(total, 8);
    EXPECT_GE(nearFirst, 2);
    EXPECT_LE(nearFirst, 4);
}

TEST(RainCollision, WithEitherEmitterMissingNothingIsEmitted) {
    for (bool splashesMissing : {true, false}) {
        SCOPED_TRACE(splashesMissing ? "no splash emitter" : "no drop emitter");
        CollisionScene scene;
        if (splashesMissing)
            scene.collision.RainExplosion = nullptr;
        else
            scene.collision.RainParticleSystem = nullptr;
        scene.drops.emit(platform::EmitParams{.position = Vector3{0, 2, 0}});
        scene.fall();
        EXPECT_EQ(scene.drops.collisionEvents().size(), 1u);
        scene.engine.tick(kFrame);
        EXPECT_EQ(scene.splashes.particleCount(), 0);
        EXPECT_TRUE(scene.collision.collisionEvents.empty());
    }
}

}  // namespace
}  // namespace menus::testing
