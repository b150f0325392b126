// Trigger and contact events: one entry per visit, heard by the behaviours on both objects (and
// on a collider's body object) with the other collider, never pushing the ball; contact entries
// with their normals and speeds; and no events from colliders that left the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using fixtures::bodyOf;
using fixtures::GroundKind;
using fixtures::kPhysicsStep;
using fixtures::makeBall;
using fixtures::makeGround;
using fixtures::PhysicsListener;
using fixtures::runSteps;
using Events = std::vector<std::string>;

SceneObject& makeVolume(Engine& engine, const std::string& name, const std::string& tag,
                        const Vector3& position, const Vector3& size) {
    SceneObject& volume = engine.createObject(name);
    volume.setTag(tag);
    volume.node().setPosition(position);
    volume.addComponent<BoxCollider>(size).setTrigger(true);
    return volume;
}

TEST(Triggers, ABallPassingThroughCountsOneEntryOnBothSidesAndKeepsItsCourse) {
    Engine engine;
    SceneObject& cup = makeVolume(engine, "Cup", "cup", {0, 0, 3}, {1, 1, 1});
    auto& cupListener = cup.addComponent<PhysicsListener>();
    SceneObject& ball = makeBall(engine, {0, 0, 0});
    auto& ballListener = ball.addComponent<PhysicsListener>();
    RigidBody& body = bodyOf(ball);
    body.setUseGravity(false);
    body.setVelocity({0, 0, 5});

    runSteps(engine, 60);
    EXPECT_EQ(ballListener.events, (Events{"trigger enter Cup (cup)", "trigger exit Cup (cup)"}));
    EXPECT_EQ(cupListener.events,
              (Events{"trigger enter Ball (Player)", "trigger exit Ball (Player)"}));
    // A trigger never pushes: not a hair of the velocity is lost, and the ball went through.
    EXPECT_EQ(body.velocity().x, 0.0f);
    EXPECT_EQ(body.velocity().y, 0.0f);
    EXPECT_EQ(body.velocity().z, 5.0f);
    EXPECT_NEAR(ball.node().position().z, 5 * 60 * kPhysicsStep, 1e-3f);
}

TEST(Triggers, ABallComingToRestInsideEntersOnceAndNeverLeaves) {
    Engine engine;
    makeGround(engine, GroundKind::ThinBox, 20);
    SceneObject& cup = makeVolume(engine, "Cup", "cup", {0, 0.1f, 0}, {0.3f, 0.2f, 0.3f});
    auto& cupListener = cup.addComponent<PhysicsListener>();
    SceneObject& ball = makeBall(engine, {0, 0.5f, 0});
    auto& ballListener = ball.addComponent<PhysicsListener>();

    runSteps(engine, 150);
    EXPECT_TRUE(bodyOf(ball).isSleeping());
    EXPECT_EQ(cupListener.events, (Events{"trigger enter Ball (Player)"}));
    ASSERT_EQ(ballListener.events.size(), 2u);
    EXPECT_EQ(ballListener.events[0], "trigger enter Cup (cup)");
    EXPECT_EQ(ballListener.events[1], "collision enter Ground (ground)");
}

TEST(Triggers, DisabledBehavioursAndInactiveVolumesHearNothing) {
    Engine engine;
    makeVolume(engine, "Water", "water", {0, 0, 2}, {2, 2, 1});
    SceneObject& camrot = makeVolume(engine, "Camrot", "camrot", {0, 0, 4}, {2, 2, 1});
    SceneObject& ball = makeBall(engine, {0, 0, 0});
    auto& listening = ball.addComponent<PhysicsListener>();
    auto& deaf = ball.addComponent<PhysicsListener>();
    deaf.setEnabled(false);
    camrot.setActive(false);
    bodyOf(ball).setUseGravity(false);
    bodyOf(ball).setVelocity({0, 0, 5});
    runSteps(engine, 60);
    EXPECT_EQ(listening.events,
              (Events{"trigger enter Water (water)", "trigger exit Water (water)"}));
    EXPECT_TRUE(deaf.events.empty());
}

TEST(Triggers, ATriggerCarriedByABodyReportsToTheBodyObject) {
    // The ball's own volume is a child object; its entries reach the ball's behaviours too, and
    // it never meets the ball's own solid shape.
    Engine engine;
    SceneObject& cup = makeVolume(engine, "Cup", "cup", {0, 0, 3}, {1, 1, 1});
    auto& cupListener = cup.addComponent<PhysicsListener>();
    SceneObject& ball = makeBall(engine, {0, 0, 0});
    auto& ballListener = ball.addComponent<PhysicsListener>();
    SceneObject& sensor = engine.createObject("Sensor", &ball.node());
    sensor.addComponent<SphereCollider>(0.2f).setTrigger(true);
    auto& sensorListener = sensor.addComponent<PhysicsListener>();
    bodyOf(ball).setUseGravity(false);
    bodyOf(ball).setVelocity({0, 0, 5});

    runSteps(engine, 60);
    // The volume is first reached by the sensor (larger), then by the ball itself.
    EXPECT_EQ(sensorListener.events, (Events{"trigger enter Cup (cup)", "trigger exit Cup (cup)"}));
    EXPECT_EQ(ballListener.events, (Events{"trigger enter Cup (cup)", "trigger enter Cup (cup)",
                                           "trigger exit Cup (cup)", "trigger exit Cup (cup)"}));
    EXPECT_EQ(cupListener.events,
              (Events{"trigger enter Sensor (Untagged)", "trigger enter Ball (Player)",
                      "trigger exit Ball (Player)", "trigger exit Sensor (Untagged)"}));
    EXPECT_EQ(bodyOf(ball).velocity().z, 5.0f);
}

TEST(Contacts, ALandingBallReportsOneEntryWithTheGroundBelowIt) {
    Engine engine;
    SceneObject& ground = makeGround(engine, GroundKind::ThinBox, 20);
    auto& groundListener = ground.addComponent<PhysicsListener>();
    SceneObject& ball = makeBall(engine, {0, 1, 0});
    auto& ballListener = ball.addComponent<PhysicsListener>();

    runSteps(engine, 100);
    EXPECT_EQ(ballListener.events, (Events{"collision enter Ground (ground)"}));
    EXPECT_EQ(groundListener.events, (Events{"collision enter Ball (Player)"}));
    ASSERT_EQ(ballListener.collisions.size(), 1u);
    const Collision& landing = ballListener.collisions.front();
    EXPECT_EQ(landing.rigidBody, nullptr);
    // The ground is still; the ball fell about 1 m, so it came at about 4.4 m/s.
    EXPECT_NEAR(landing.relativeVelocity.y, 4.4f, 0.3f);
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_NEAR(landing.contacts.front().normal.y, 1.0f, 1e-3f) << "from the ground to the ball";
    EXPECT_NEAR(landing.contacts.front().point.y, 0.0f, 0.01f);
    const Collision& felt = groundListener.collisions.front();
    EXPECT_EQ(felt.rigidBody, &bodyOf(ball));
    EXPECT_NEAR(felt.relativeVelocity.y, -4.4f, 0.3f);
    EXPECT_NEAR(felt.contacts.front().normal.y, -1.0f, 1e-3f);

    // Lifted away, it leaves the ground once.
    ball.node().setPosition({0, 2, 0});
    runSteps(engine, 2);
    EXPECT_EQ(ballListener.events,
              (Events{"collision enter Ground (ground)", "collision exit Ground (ground)"}));
}

TEST(Contacts, AnObjectDestroyedByItsOwnHandlerEndsItsEventsSafely) {
    // The putter head destroys itself at its first contact. Destroyed at the end of the frame,
    // both sides hear the contact; destroyed at once, the side not yet told is skipped.
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "destroyed at once" : "destroyed at the end of the frame");
        Engine engine;
        SceneObject& putter = makeBall(engine, {0, 0.2f, 0}, 0.05f, 0.3f, "Putter");
        struct SelfDestroying : PhysicsListener {
            bool atOnce = false;
            void onCollisionEnter(const Collision& collision) override {
                PhysicsListener::onCollisionEnter(collision);
                if (atOnce) {
                    Engine::current()->destroyImmediate(object());
                } else {
                    Engine::current()->destroy(object());
                }
            }
        };
        // Held here: a destroyed object lets go of its components at the end of the frame.
        auto head = putter.addComponent<SelfDestroying>().sharedAs<SelfDestroying>();
        head->atOnce = atOnce;
        SceneObject& ground = makeGround(engine, GroundKind::ThinBox, 20);
        auto& groundListener = ground.addComponent<PhysicsListener>();
        runSteps(engine, 50);
        EXPECT_EQ(head->events, (Events{"collision enter Ground (ground)"}));
        EXPECT_EQ(groundListener.events,
                  atOnce ? Events{} : Events{"collision enter Putter (Player)"});
        EXPECT_EQ(fixtures::physicsOf(engine).bodyCount(), 0u);
    }
}

}  // namespace
}  // namespace platform
