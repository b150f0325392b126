// Rigid bodies: sleeping with exactly zero velocities, freezing, forces in world and own axes,
// the spawner's force ranges, constant forces, teleports, and bodies that leave the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using fixtures::bodyOf;
using fixtures::GroundKind;
using fixtures::kPhysicsStep;
using fixtures::makeBall;
using fixtures::makeGround;
using fixtures::physicsOf;
using fixtures::runSteps;

// Drives rigid bodies through fixed steps of 0.02 s and compares the result with values worked out
// per step. Most of the balls come from the shared fixture, and each scenario gets its own engine.
// Velocity changes and constraints show at once, while a force acts in the next step, so it has to
// be added before the tick. Exact comparisons are used where a value must be cleared or held, as
// in sleeping and freezing, and tolerances where it is integrated. Position passes both ways: a
// moved node carries its body along, and a stepped body moves its node.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// No tolerance: the smallest leftover fails, and so does a NaN. Negative zero passes, because it
// compares equal to zero.
bool isExactlyZero(const Vector3& value) {
    return value.x == 0.0f && value.y == 0.0f && value.z == 0.0f;
}

// Steps until the body reads exactly zero velocities; the simulated seconds it took, or a
// negative value if it did not within the limit.
float secondsUntilStill(Engine& engine, const RigidBody& body, float limitSeconds) {
    // The small margin keeps rounding from dropping the last step when the limit is a whole number
    // of steps, such as 25 * 0.02 = 0.5.
    for (int step = 1; step * kPhysicsStep <= limitSeconds + 1e-4f; ++step) {
        engine.tick(kPhysicsStep);
        // Both velocities have to be zero after the same step; a ball can stop moving while it
        // still spins.
        if (isExactlyZero(body.velocity()) && isExactlyZero(body.angularVelocity())) {
            return step * kPhysicsStep;
        }
    }
    return -1;
}

TEST(RigidBodySleep, NearlyStoppedBallReadsExactlyZeroWithinHalfASecond) {
    Engine engine;
    makeGround(engine, GroundKind::ThinBox, 20);
    SceneObject& ball = makeBall(engine, {0, 0.05f, 0});
    RigidBody& body = bodyOf(ball);
    // About 0.054 m/s, slow enough for the sleep timer to bring it to rest.
    body.setVelocity({0.05f, 0, 0.02f});
    runSteps(engine, 1);
    ASSERT_FALSE(body.isSleeping());

    const float seconds = secondsUntilStill(engine, body, 0.5f);
    // This also catches the -1 returned when the body never came to rest, which the upper bound
    // alone would let through.
    EXPECT_GT(seconds, 0.3f) << "sleeps only after staying slow for a while";
    EXPECT_LE(seconds, 0.5f);
    EXPECT_TRUE(body.isSleeping());
    // The x component of the spin is what the shot cycle's at-rest test reads.
    EXPECT_EQ(body.angularVelocity().x, 0.0f);
    // Gravity and the contact with the ground must not stir the sleeping body again.
    runSteps(engine, 10);
    EXPECT_TRUE(isExactlyZero(body.velocity()));
}

TEST(RigidBodySleep, RollingBallComesToRestSmoothlyOnEveryGround) {
    // Ten metres across, so that the ball crosses many seams between triangles.
    for (GroundKind kind : {GroundKind::ThinBox, GroundKind::Terrain, GroundKind::Mesh}) {
        SCOPED_TRACE(fixtures::nameOf(kind));
        Engine engine;
        makeGround(engine, kind, 5, {.friction = 0.6f, .rollingFriction = 0.01f});
        // Mesh cells are 10 / 64 = 0.156 m wide and one seam runs along x = 0. Starting slightly
        // beside it makes the ball cross seams instead of riding along one.
        SceneObject& ball = makeBall(engine, {0.013f, 0.05f, -2.5f});
        RigidBody& body = bodyOf(ball);
        // Rolling at 2 m/s on a radius of 0.05 needs a spin of 40 rad/s; a lower cap would make
        // the ball slide.
        body.setMaxAngularVelocity(1000);
        body.setVelocity({0, 0, 2});
        // The start values lie on the wrong sides of the expected 0.05, so the first step replaces
        // both.
        float lowest = 1;
        float highest = 0;
        float seconds = 0;
        // The loop ends once a time is recorded, or after ten seconds. A ball that never stops
        // leaves the time at zero and fails the lower bound below.
        for (int step = 1; step <= 500 && seconds == 0; ++step) {
            engine.tick(kPhysicsStep);
            lowest = std::min(lowest, ball.node().position().y);
            highest = std::max(highest, ball.node().position().y);
            if (isExactlyZero(body.velocity()) && isExactlyZero(body.angularVelocity())) {
                seconds = step * kPhysicsStep;
            }
        }
        EXPECT_GT(seconds, 1.0f) << "it rolled rather than slid to a stop";
        EXPECT_LT(seconds, 3.0f);
        EXPECT_GT(ball.node().position().z, -2.5f + 0.8f);
        // No hop at a seam and no drop through one.
        EXPECT_LT(highest, 0.0505f);
        EXPECT_GT(lowest, 0.0495f);
    }
}

TEST(RigidBodySleep, SettingAVelocityWakesASleepingBody) {
    Engine engine;
    makeGround(engine, GroundKind::ThinBox, 20);
    SceneObject& ball = makeBall(engine, {0, 0.05f, 0});
    RigidBody& body = bodyOf(ball);
    body.sleep();
    EXPECT_TRUE(body.isSleeping());
    body.setVelocity({1, 0, 0});
    EXPECT_FALSE(body.isSleeping());
    runSteps(engine, 5);
    // Five steps at 1 m/s cover 0.1 m, and half of that is asked for to leave room for friction.
    EXPECT_GT(ball.node().position().x, 0.05f);
}

TEST(RigidBodyConstraints, FreezingEverythingStopsAMovingBodyAtOnce) {
    Engine engine;
    SceneObject& ball = makeBall(engine, {0, 5, 0});
    RigidBody& body = bodyOf(ball);
    body.setVelocity({3, 2, -1});
    body.setAngularVelocity({1, 2, 3});
    runSteps(engine, 3);
    const Vector3 frozenAt = ball.node().position();

    // The constraints clear both velocities themselves, so the checks that follow need no step in
    // between.
    body.setConstraints(RigidBodyConstraints::FreezeAll);
    EXPECT_TRUE(isExactlyZero(body.velocity()));
    EXPECT_TRUE(isExactlyZero(body.angularVelocity()));
    runSteps(engine, 20);
    const Vector3 after = ball.node().position();
    // Exact, because there is no ground here and a frozen body must not take even one small
    // gravity step.
    EXPECT_EQ(after.x, frozenAt.x);
    EXPECT_EQ(after.y, frozenAt.y);
    EXPECT_EQ(after.z, frozenAt.z);

    // Lifting the constraints wakes it: it falls again.
    runSteps(engine, 30);
    body.setConstraints(RigidBodyConstraints::None);
    EXPECT_FALSE(body.isSleeping());
    // Five steps of free fall drop it by 9.81 * 0.02^2 * (1 + 2 + 3 + 4 + 5), about 0.059 m, well
    // past the 0.01 asked for.
    runSteps(engine, 5);
    EXPECT_LT(ball.node().position().y, frozenAt.y - 0.01f);
}

TEST(RigidBodyConstraints, AFrozenAxisKeepsItsPositionWhileTheOthersMove) {
    Engine engine;
    SceneObject& ball = makeBall(engine, {0, 5, 0});
    RigidBody& body = bodyOf(ball);
    body.setVelocity({2, 3, 0});
    // Set after the velocity on purpose: the upward 3 already present must be removed and the
    // sideways 2 kept.
    body.setConstraints(RigidBodyConstraints::FreezePositionY);
    EXPECT_EQ(body.velocity().y, 0.0f);
    EXPECT_EQ(body.velocity().x, 2.0f);
    runSteps(engine, 10);
    // Gravity is still on, so this also shows that it cannot move a frozen axis.
    EXPECT_EQ(ball.node().position().y, 5.0f);
    EXPECT_NEAR(ball.node().position().x, 2 * 10 * kPhysicsStep, 1e-4f);
}

TEST(RigidBodyForces, OneStepRelativeForceActsAlongTheRotatedAxes) {
    // Drag off, so the gain is exactly force * step / mass; with gravity the step adds g * step.
    struct Case {
        const char* name;
        Vector3 euler;
        float mass;
        bool gravity;
    };
    const Case cases[] = {
        {"facing the world", {0, 0, 0}, 0.045f, false},
        {"turned and tilted", {-30, 45, 10}, 0.5f, false},
        {"turned, with gravity", {0, 120, 0}, 1.0f, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine engine;
        SceneObject& ball = makeBall(engine, {0, 10, 0}, 0.05f, test.mass);
        ball.node().setRotation(Quaternion::fromEuler(test.euler));
        RigidBody& body = bodyOf(ball);
        body.setUseGravity(test.gravity);
        body.setAngularDrag(0);
        const Vector3 force{0, 800, 2000};
        // Worked out before the tick, from the rotation the ball has when pushed. At 1 kg the
        // force adds 16 m/s up and 40 m/s forward before turning.
        const Vector3 expected = ball.node().rotation() * force * (kPhysicsStep / test.mass) +
                                 (test.gravity ? Vector3{0, -9.81f * kPhysicsStep, 0} : Vector3{});
        body.addRelativeForce(force);
        runSteps(engine, 1);
        // The tolerance grows with the speed, since the 0.045 kg case reaches about 957 m/s, where
        // a float cannot hold the fine digits of a small fixed tolerance.
        expectNear(body.velocity(), expected, expected.length() * 1e-5f);
        // An ordinary force lasts one step only.
        runSteps(engine, 1);
        const Vector3 fall = test.gravity ? Vector3{0, -9.81f * kPhysicsStep, 0} : Vector3{};
        // Had the force stayed on, the gain would have doubled; gravity alone may add to the
        // velocity.
        expectNear(body.velocity(), expected + fall, expected.length() * 1e-5f);
    }
}

TEST(RigidBodyForces, ForceModesChangeTheVelocityByTheirOwnRules) {
    struct Case {
        ForceMode mode;
        Vector3 expected;  // for (0, 0, 10) on 2 kg over a 0.02 s step
    };
    // Force uses both step and mass: 10 * 0.02 / 2 = 0.1. Acceleration leaves out the mass and
    // gives 0.2, Impulse leaves out the step and gives 5, and VelocityChange leaves out both.
    const Case cases[] = {
        {ForceMode::Force, {0, 0, 10 * kPhysicsStep / 2}},
        {ForceMode::Acceleration, {0, 0, 10 * kPhysicsStep}},
        {ForceMode::Impulse, {0, 0, 5}},
        {ForceMode::VelocityChange, {0, 0, 10}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        Engine engine;
        SceneObject& ball = makeBall(engine, {0, 10, 0}, 0.05f, 2.0f);
        RigidBody& body = bodyOf(ball);
        body.setUseGravity(false);
        body.addForce({0, 0, 10}, test.mode);
        runSteps(engine, 1);
        expectNear(body.velocity(), test.expected, 1e-5f);
    }
}

TEST(RigidBodyForces, SpawnedCopiesGetTheirRandomPushWithinTheRanges) {
    // A copy of a 1 kg template appears at the spawn point with no rotation and gets, once, the
    // force 100 * (x in [-10, 10), y in [5, 15), z in [-10, 10)) as an ordinary force.
    constexpr float kMass = 1.0f;
    Engine engine;
    // The builder leaves the position empty because instantiate is given the spawn point.
    const Template thrown{"Thrown", [](Engine& owner) -> SceneObject& {
                              return makeBall(owner, {}, 0.2f, kMass, "Thrown");
                          }};
    // The fixed seed makes the draws repeat from run to run.
    Random random(7);
    struct Draw {
        int x, y, z;
    };
    // The two extreme corners are put in by hand, since random draws may miss them. The upper
    // bounds are exclusive, so the largest values are 9 and 14.
    std::vector<Draw> draws = {{-10, 5, -10}, {9, 14, 9}};
    for (int index = 0; index < 40; ++index) {
        const int x = random.range(-10, 10);
        const int y = random.range(5, 15);
        const int z = random.range(-10, 10);
        draws.push_back({x, y, z});
    }
    const float gravityGain = -9.81f * kPhysicsStep;
    for (const Draw& draw : draws) {
        SceneObject* copy = engine.instantiate(thrown, {0, 50, 0}, Quaternion::identity());
        ASSERT_NE(copy, nullptr);
        RigidBody& body = bodyOf(*copy);
        body.addForce(Vector3{100.0f * draw.x, 100.0f * draw.y, 100.0f * draw.z});
        // The removal is timed ten seconds ahead, so the body is still there to be read after the
        // tick.
        engine.destroy(*copy, 10);
        engine.tick(kPhysicsStep);
        const Vector3 velocity = body.velocity();
        EXPECT_NEAR(velocity.x, 100.0f * draw.x * kPhysicsStep / kMass, 1e-4f);
        EXPECT_NEAR(velocity.y, 100.0f * draw.y * kPhysicsStep / kMass + gravityGain, 1e-4f);
        // Up between 500 and 1400 newtons, sideways at most 1000 either way.
        EXPECT_GE(velocity.x, -20.0f - 1e-4f);
        // The largest sideways draw is 9, which gives 100 * 9 * 0.02 / 1 = 18 m/s, while the
        // lowest, -10, gives -20.
        EXPECT_LE(velocity.x, 18.0f + 1e-4f);
        EXPECT_GE(velocity.y, 10.0f + gravityGain - 1e-4f);
        EXPECT_LE(velocity.y, 28.0f + gravityGain + 1e-4f);
        EXPECT_GE(velocity.z, -20.0f - 1e-4f);
        EXPECT_LE(velocity.z, 18.0f + 1e-4f);
        // Out of the next copy's way (at least 2 m up) before it appears.
        runSteps(engine, 10);
    }
    // Ten seconds after each throw its copy is gone, and so is its body.
    EXPECT_GT(physicsOf(engine).bodyCount(), 0u);
    // The 42 throws take 11 steps each, 9.24 s together, so the first copy is not yet due when the
    // loop ends. Ten more seconds outlast the delay of the last one.
    runSteps(engine, static_cast<int>(10.0f / kPhysicsStep));
    EXPECT_EQ(physicsOf(engine).bodyCount(), 0u);
}

TEST(RigidBodyForces, ConstantForcePushesEveryStepWhileEnabled) {
    Engine engine;
    SceneObject& putter = makeBall(engine, {0, 10, 0}, 0.1f, 0.5f, "Putter");
    RigidBody& body = bodyOf(putter);
    body.setUseGravity(false);
    auto& push = putter.addComponent<ConstantForce>();
    push.relativeForce = {0, 0, 1};
    putter.node().setRotation(Quaternion::fromEuler({0, 90, 0}));
    // Disabled before the first step, so no push slips in; with gravity off too, the velocity must
    // stay exactly zero.
    push.setEnabled(false);
    runSteps(engine, 5);
    EXPECT_TRUE(isExactlyZero(body.velocity()));

    push.setEnabled(true);
    // Each step adds 1 * 0.02 / 0.5 = 0.04 m/s, which makes 0.2 after five. The force is set once
    // and needs no renewal.
    runSteps(engine, 5);
    // Along the body's own forward axis, which faces +x.
    expectNear(body.velocity(), {5 * kPhysicsStep / 0.5f, 0, 0}, 1e-5f);
}

TEST(RigidBodyTeleport, MovingTheNodeMovesTheBodyAndWakesIt) {
    Engine engine;
    makeGround(engine, GroundKind::ThinBox, 20);
    SceneObject& ball = makeBall(engine, {0, 0.05f, 0});
    RigidBody& body = bodyOf(ball);
    // Put to sleep first, so that moving the node is what has to wake it.
    body.sleep();
    ball.node().setPosition({3, 2, 1});
    runSteps(engine, 1);
    EXPECT_FALSE(body.isSleeping());
    EXPECT_NEAR(body.position().x, 3, 1e-6f);
    EXPECT_LT(body.position().y, 2.0f) << "it fell from where it was put";
    // Two seconds are plenty: the fall of 1.95 m takes about 0.63 s, and the rest lets the ball
    // settle at its radius above the ground.
    runSteps(engine, 100);
    EXPECT_NEAR(ball.node().position().y, 0.05f, 0.005f);
    EXPECT_NEAR(ball.node().position().x, 3, 0.01f);
}

TEST(RigidBodyTeleport, AKinematicBodyFollowsItsNodeAndPushesABallAside) {
    Engine engine;
    SceneObject& paddle = engine.createObject("Paddle");
    paddle.node().setPosition({-1, 0, 0});
    paddle.addComponent<BoxCollider>(Vector3{0.2f, 1, 1});
    auto& paddleBody = paddle.addComponent<RigidBody>();
    // A kinematic body takes its motion from its node, so the ball cannot push it back.
    paddleBody.setKinematic(true);
    SceneObject& ball = makeBall(engine, {0, 0, 0});
    bodyOf(ball).setUseGravity(false);
    for (int step = 1; step <= 50; ++step) {
        // 0.04 m per step is 2 m/s. The paddle travels from -1 to 1 and its front face, 0.1 m
        // ahead of its centre, reaches the ball around step 22.
        paddle.node().setPosition({-1 + step * 0.04f, 0, 0});
        engine.tick(kPhysicsStep);
        EXPECT_EQ(paddleBody.position().x, paddle.node().position().x);
    }
    EXPECT_GT(bodyOf(ball).velocity().x, 1.0f) << "hit at 2 m/s";
    // The ball has to stay ahead; ending up behind would mean the paddle passed through it.
    EXPECT_GT(ball.node().position().x, paddle.node().position().x);
}

TEST(RigidBodyLifetime, DestroyedAndInactiveBodiesLeaveTheWorld) {
    Engine engine;
    makeGround(engine, GroundKind::ThinBox, 20);
    SceneObject& kept = makeBall(engine, {0, 1, 0}, 0.05f, 0.045f, "Kept");
    SceneObject& doomed = makeBall(engine, {2, 1, 0}, 0.05f, 0.045f, "Doomed");
    PhysicsWorld& world = physicsOf(engine);
    // Counted before any tick, so bodies and colliders must join the world as they are created.
    // The ground adds a third collider but no body.
    EXPECT_EQ(world.bodyCount(), 2u);
    EXPECT_EQ(world.colliderCount(), 3u);

    engine.destroy(doomed);
    // The removal is checked after one step, not right after the call to destroy.
    runSteps(engine, 1);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_EQ(world.colliderCount(), 2u);
    // The cast goes down where the destroyed ball was and must reach the ground beneath, whose hit
    // is read without checking for a miss.
    EXPECT_FALSE(world.raycast({{2, 5, 0}, {0, -1, 0}}, 10)->collider->object().name() == "Doomed");

    kept.setActive(false);
    // Deactivating takes the body out at once, with no step in between.
    EXPECT_EQ(world.bodyCount(), 0u);
    const float heldAt = kept.node().position().y;
    runSteps(engine, 10);
    EXPECT_EQ(kept.node().position().y, heldAt) << "an inactive body does not move";
    // The body rejoins the world and gravity takes hold again from the height it was held at.
    kept.setActive(true);
    runSteps(engine, 10);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_LT(kept.node().position().y, heldAt);
}

}  // namespace
}  // namespace platform
