// The 2D rain: spread over the width an orthographic camera shows, just above its top, with start
// speeds and sizes scaled by the camera's size; drops that hit 2D colliders end soon after, drops
// about to end splash, mist that hits slows down; an emitter with more live particles than the
// work array is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/RainFixture.h"
#include "menus/RainScript.h"
#include "menus/RainScript2D.h"
#include "platform/particles/EmitParams.h"
#include "platform/physics/BoxCollider2D.h"

namespace menus::testing {
namespace {

using platform::Vector3;

// Copies an emitter's particles in the per-frame step; made after the rain, it runs right after
// the rain's step, before the particles move in that frame.
class ParticleProbe : public platform::Behaviour {
  public:
    // Only a reference is kept, so the watched emitter has to live longer than the probe.
    explicit ParticleProbe(platform::ParticleEmitter& watched) : watched_(watched) {}
    // The copy is taken before the particles move and age in this frame, so a test sees exactly
    // what the rain's step wrote. Reading the emitter after the frame would show lifetimes already
    // shorter by one frame.
    void update() override { watched_.getParticles(seen); }
    std::vector<platform::Particle> seen;

  private:
    platform::ParticleEmitter& watched_;
};

// Puts the fixture's camera and emitters into a state where the expected numbers can be worked out
// by hand: a known camera size and place, and drops that start where a test puts them.
class Rain2DTest : public RainTest {
  protected:
    Rain2DTest() {
        mainCamera->setOrthographic(true);
        // The size is half the visible height: 8 shows 16 units, from y = -8 to y = 8 around the
        // camera's y of 0. The tests' 16 * 0.15f and 8 + ... come from this.
        mainCamera->setOrthographicSize(8);
        mainCamera->node().setPositionAndRotation({1, 0, -10}, platform::Quaternion::identity());
        for (auto* emitter : {rainFall, mist, splashes}) {
            // The rain moves its emitter to follow the camera. In world space the drops already
            // made stay where they are, so tests can compare their positions with world
            // coordinates.
            emitter->setSimulationSpace(platform::SimulationSpace::World);
            emitter->shape().enabled = false;
        }
        // The base rate that the strength multiplies: at 0.5 the first test expects 300 * 0.5 =
        // 150.
        rainFall->emission().rateOverTime = 300;
    }

    ParticleProbe& probe(platform::ParticleEmitter& watched) {
        return engine.createObject("Probe").addComponent<ParticleProbe>(watched);
    }
    // A wide 2D box whose top is at y = -3, on layer 3.
    void makeGround() {
        auto& ground = engine.createObject("Ground");
        // The collision cases rely on this number: the mask ~(1u << 3) leaves out just this layer.
        ground.setLayer(3);
        ground.node().setPosition({0, -5, 0});
        ground.addComponent<platform::BoxCollider2D>(platform::Vector2{40, 4});
    }
    // A drop by hand: moving 0.5 m a frame straight down.
    static void drop(platform::ParticleEmitter& emitter, Vector3 position, float lifetime) {
        emitter.emit(platform::EmitParams{
            .position = position, .velocity = Vector3{0, -30, 0}, .startLifetime = lifetime});
    }
};

// Checks one frame of placement and scaling, then that a second frame doesn't scale again, then
// the placement with FollowCamera clear.
TEST_F(Rain2DTest, TheRainIsSpreadOverTheVisibleWidthAboveTheTop) {
    auto& rain = makeRain<RainScript2D>(0.5f);
    // An x and y away from the camera show that both are replaced, while the z of 4 must survive.
    rainFall->node().setPosition({7, 0, 4});
    frames(1);
    // The width depends on the view's aspect ratio, so it's measured between two opposite viewport
    // corners instead of being written as a number.
    const Vector3 low = mainCamera->viewportToWorldPoint({0, 0, 0});
    const Vector3 high = mainCamera->viewportToWorldPoint({1, 1, 1});
    const float width = high.x - low.x;
    EXPECT_FLOAT_EQ(rain.cameraMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(rain.visibleWorldWidth, width);
    EXPECT_FLOAT_EQ(rain.yOffset, 16 * 0.15f);
    EXPECT_FLOAT_EQ(rainFall->emission().rateOverTime, 150) << "the editor's rate times 0.5";
    // The x is the camera's 1, the y is the top edge at 8 plus the offset of 2.4, and the z is the
    // emitter's own.
    EXPECT_EQ(rainFall->node().position(), (Vector3{1, 8 + 16 * 0.15f, 4}));
    EXPECT_EQ(rainFall->node().localScale(), (Vector3{width * 1.5f, 1, 1}));
    EXPECT_EQ(rainFall->startSpeed(), (platform::MinMax{2, 4}));
    EXPECT_EQ(rainFall->startSize(), (platform::MinMax{0.2f, 0.4f}));
    EXPECT_EQ(splashes->startSpeed(), (platform::MinMax{2, 4}));
    EXPECT_EQ(mist->startSize(), (platform::MinMax{0.2f, 0.4f}));

    // Scaling the current values again would turn 2 to 4 into 4 to 8, and further on each later
    // frame.
    frames(1);
    EXPECT_EQ(rainFall->startSpeed(), (platform::MinMax{2, 4})) << "scaled from the first values";

    // Without following, the x stays at 7, but the height is still set to 10.4.
    rain.FollowCamera = false;
    rainFall->node().setPosition({7, 0, 4});
    frames(1);
    EXPECT_EQ(rainFall->node().position(), (Vector3{7, 8 + 16 * 0.15f, 4}));
}

// The 2D rain takes its end-of-hole cameras from the published 3D rain and not from its own
// camera2.
TEST_F(Rain2DTest, AfterTheCupTheViewIsTheGolfersCameraOfThe3DRain) {
    auto rain3D = std::make_shared<RainScript>();
    rain3D->camera2 = {*golferCameras[0], *golferCameras[1]};
    RainScript::instance = rain3D;
    auto& rain = makeRain<RainScript2D>(0.5f);
    // The swapped order makes the two lists tell apart: for golfer 1 this list would give camera
    // 0, the 3D rain's list gives camera 1.
    rain.camera2 = {*golferCameras[1], *golferCameras[0]};  // not the list it reads
    ball->isLevelclear = true;
    golfers->selectionIndex = 1;
    frames(1);
    EXPECT_FLOAT_EQ(rainFall->node().position().x, golferCameras[1]->node().position().x);

    // The ball still counts as in the cup, so the view still has to come from the 3D rain, which
    // is now gone. The emitter must then stay at x = 7.
    RainScript::instance.reset();
    rainFall->node().setPosition({7, 0, 4});
    frames(1);
    EXPECT_FLOAT_EQ(rainFall->node().position().x, 7) << "no 3D rain: the placement is skipped";
    EXPECT_TRUE(log.contains("RainScript2D: RainScript.instance is missing; step skipped"));
}

TEST_F(Rain2DTest, ADropThatHitsAColliderEndsSoon) {
    struct Case {
        const char* name;
        float collisionLifetime;
        uint32_t mask;
        float lowest;
        float highest;
    };
    // A hit may leave between half and twice the collision lifetime: for 0.02 that is 0.01 to
    // 0.04, and for 0 it is exactly 0. A layer outside the mask leaves the full 5 s.
    const Case cases[] = {
        {"hit", 0.02f, 0xFFFFFFFFu, 0.01f, 0.04f},
        {"hit, ending at once", 0, 0xFFFFFFFFu, 0, 0},
        {"the ground's layer outside the mask", 0.02f, ~(1u << 3), 5, 5},
        {"no layer in the mask", 0.02f, 0, 5, 5},
    };
    makeGround();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& rain = makeRain<RainScript2D>(0);
        rain.RainExplosionParticleSystem = nullptr;
        rain.CollisionLifeTimeRain = test.collisionLifetime;
        rain.CollisionMask = test.mask;
        auto& drops = probe(*rainFall);
        // Lets the rain set itself up before any drop exists. At strength 0 it makes none of its
        // own, so the two drops below are the only ones.
        frames(1);
        // One frame takes it from -2.8 to -3.3, through the ground's top at -3.
        drop(*rainFall, {0, -2.8f, 0}, 5);  // reaches the ground within the next frame
        drop(*rainFall, {0, 6, 0}, 5);      // far above it
        frames(1);
        ASSERT_EQ(drops.seen.size(), 2u);
        EXPECT_GE(drops.seen[0].remainingLifetime, test.lowest);
        EXPECT_LE(drops.seen[0].remainingLifetime, test.highest);
        // Exact equality holds only because the probe reads before the frame's time is taken off.
        EXPECT_EQ(drops.seen[1].remainingLifetime, 5) << "the drop above is untouched";
        // The emitter is shared by the cases. Drops left over would break the next case's count of
        // two, and a rain left alive would go on changing them with its old mask.
        rainFall->clear();
        engine.destroyImmediate(rain.object());
        engine.destroyImmediate(drops.object());
    }
}

TEST_F(Rain2DTest, DropsAboutToEndSplash) {
    auto& rain = makeRain<RainScript2D>(0);
    auto& made = probe(*splashes);
    frames(1);
    // The splashes must appear at this very point, because the drop hasn't moved yet when the
    // rain's step reads it.
    drop(*rainFall, {2, 1, 0}, 0.2f);  // below 0.24 s left: splashes
    drop(*rainFall, {-2, 1, 0}, 3);    // long to live: no splash
    frames(1);
    // One drop gives 2 to 4 splashes in a frame, so more than 4 would mean that the long-lived
    // drop splashed too.
    const int first = static_cast<int>(made.seen.size());
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 4);
    // With the camera's size of 8 this is 2, so the sideways speed lies within -4 to 4, the upward
    // speed within 2 to 6 and the size within 0.1 to 0.2.
    const float multiplier = rain.cameraMultiplier;
    for (const platform::Particle& splash : made.seen) {
        EXPECT_EQ(splash.position, (Vector3{2, 1, 0}));
        EXPECT_GE(splash.velocity.x, -2 * multiplier);
        EXPECT_LE(splash.velocity.x, 2 * multiplier);
        EXPECT_GE(splash.velocity.y, 1 * multiplier);
        EXPECT_LE(splash.velocity.y, 3 * multiplier);
        EXPECT_EQ(splash.velocity.z, 0);
        EXPECT_GE(splash.startLifetime, 0.1f);
        EXPECT_LE(splash.startLifetime, 0.2f);
        EXPECT_GE(splash.size, 0.05f * multiplier);
        EXPECT_LE(splash.size, 0.1f * multiplier);
        EXPECT_EQ(splash.color, RainScript2D::explosionColor);
    }
    // The drop has about 0.18 s left, still under 0.24, and the first splashes live at least 0.1
    // s, so the new ones add to them.
    frames(1);
    EXPECT_GT(static_cast<int>(made.seen.size()), first) << "it splashes every frame until it ends";
}

TEST_F(Rain2DTest, MistThatHitsAColliderSlowsDown) {
    makeGround();
    auto& rain = makeRain<RainScript2D>(0);
    frames(1);
    drop(*mist, {0, -2.8f, 0}, 5);
    drop(*mist, {0, 6, 0}, 5);
    frames(1);
    // The emitter can be read after the frame here, without a probe, because the speeds compared
    // don't change by moving.
    auto particles = mist->particles();
    ASSERT_EQ(particles.size(), 2u);
    // One hit in one frame keeps three quarters of the speed: -30 becomes -22.5.
    EXPECT_FLOAT_EQ(particles[0].velocity.y, -30 * 0.75f);
    EXPECT_FLOAT_EQ(particles[1].velocity.y, -30);
    (void)rain;
}

TEST_F(Rain2DTest, AnEmitterWithMoreParticlesThanTheWorkArrayIsLeftAlone) {
    makeGround();
    // The caps must be above the count made below, or the emitters would refuse drops and never
    // exceed the work array.
    rainFall->setMaxParticles(3000);
    mist->setMaxParticles(3000);
    auto& rain = makeRain<RainScript2D>(0);
    frames(1);
    const int many = static_cast<int>(RainScript2D::kWorkParticles) + 100;
    for (auto* emitter : {rainFall, mist}) {
        drop(*emitter, {0, -2.8f, 0}, 0.2f);  // would hit, and would splash
        for (int i = 1; i < many; ++i)
            drop(*emitter, {0, 6, 0}, 5);
    }
    frames(1);
    EXPECT_EQ(rainFall->particleCount(), many) << "none lost";
    EXPECT_EQ(mist->particleCount(), many);
    // Only ordinary ageing is allowed: 0.2 s less one frame, about 0.183 s. A handled hit would
    // have cut it much shorter.
    EXPECT_NEAR(rainFall->particles()[0].remainingLifetime, 0.2f - kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(mist->particles()[0].velocity.y, -30);
    EXPECT_EQ(splashes->particleCount(), 0);
    (void)rain;
}

}  // namespace
}  // namespace menus::testing
