// Bringing the physics mirror up to date with the scene: colliders, triggers and bodies below a
// node that moves, turns, rescales or changes parent follow it at the next query or step (also
// between two queries of one frame); a shape rescaled while its collider was off is rebuilt when
// it comes back; a node set to where it already is leaves its sleeping body asleep.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using fixtures::bodyOf;
using fixtures::GroundKind;
using fixtures::makeBall;
using fixtures::makeGround;
using fixtures::PhysicsListener;
using fixtures::physicsOf;

constexpr float kWallHeight = 2.0f;

// A two-level rig: Rig > Arm > {Wall (solid box), Gate (trigger box), Rider (ball body)}, and an
// empty Dock elsewhere to re-parent to.
struct Rig {
    SceneObject* rig;
    SceneObject* arm;
    SceneObject* wall;
    SceneObject* gate;
    SceneObject* rider;
    SceneObject* dock;
    PhysicsListener* gateListener;
};

SceneObject& makeChild(Engine& engine, const std::string& name, SceneObject& parent,
                       const Vector3& local) {
    SceneObject& child = engine.createObject(name);
    child.node().setParent(&parent.node(), false);
    child.node().setLocalPosition(local);
    return child;
}

Rig makeRig(Engine& engine) {
    Rig rig{};
    rig.rig = &engine.createObject("Rig");
    rig.arm = &makeChild(engine, "Arm", *rig.rig, {0, 0, 0});
    rig.wall = &makeChild(engine, "Wall", *rig.arm, {5, 0, 0});
    rig.wall->addComponent<BoxCollider>(Vector3{1, kWallHeight, 1});
    rig.gate = &makeChild(engine, "Gate", *rig.arm, {0, 0, 5});
    rig.gate->addComponent<BoxCollider>(Vector3{1, 1, 1}).setTrigger(true);
    rig.gateListener = &rig.gate->addComponent<PhysicsListener>();
    rig.rider = &makeChild(engine, "Rider", *rig.arm, {-5, 0, 0});
    rig.rider->addComponent<SphereCollider>(0.25f);
    auto& body = rig.rider->addComponent<RigidBody>();
    body.setUseGravity(false);
    body.setSleepThresholds(0, 0);
    rig.dock = &engine.createObject("Dock");
    rig.dock->node().setPosition({-20, 3, 7});
    return rig;
}

std::string nameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->object().name() : "nothing";
}

// What a ray straight down onto a point meets, from 10 m above it.
std::optional<RaycastHit> castDownAt(Engine& engine, const Vector3& point) {
    return physicsOf(engine).raycast(Ray{point + Vector3{0, 10, 0}, Vector3{0, -1, 0}}, 20);
}

TEST(TransformSync, CollidersTriggersAndBodiesFollowTheirAncestors) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> change;
    };
    const Case cases[] = {
        {"grandparent moved",
         [](Rig& rig) {
             rig.rig->node().setPosition({0, 1, 10});
         }},
        {"parent turned",
         [](Rig& rig) {
             rig.arm->node().setLocalRotation(Quaternion::angleAxis(90, Vector3::up()));
         }},
        {"grandparent rescaled",
         [](Rig& rig) {
             rig.rig->node().setLocalScale({2, 2, 2});
         }},
        {"grandparent moved by a world-space translation",
         [](Rig& rig) {
             rig.rig->node().translate({3, 0, -4}, Space::World);
         }},
        {"grandparent given a parent",
         [](Rig& rig) { rig.rig->node().setParent(&rig.dock->node(), false); }},
        {"children re-parented",
         [](Rig& rig) {
             rig.wall->node().setParent(&rig.dock->node(), false);
             rig.gate->node().setParent(&rig.dock->node(), false);
             rig.rider->node().setParent(&rig.dock->node(), false);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine engine;
        Rig rig = makeRig(engine);
        SceneObject& probe = makeBall(engine, {100, 0, 100}, 0.1f, 0.045f, "Probe");
        bodyOf(probe).setUseGravity(false);
        bodyOf(probe).setSleepThresholds(0, 0);
        fixtures::runSteps(engine, 2);

        const Vector3 oldWall = rig.wall->node().position();
        ASSERT_EQ(nameOf(castDownAt(engine, oldWall)), "Wall");

        // No step between the two queries: the second one must see the change by itself.
        test.change(rig);
        const Vector3 wall = rig.wall->node().position();
        ASSERT_GT((wall - oldWall).length(), 1.0f);
        const auto hit = castDownAt(engine, wall);
        ASSERT_EQ(nameOf(hit), "Wall");
        EXPECT_NEAR(hit->point.y, wall.y + kWallHeight * 0.5f * rig.wall->node().lossyScale().y,
                    1e-3f);
        EXPECT_EQ(nameOf(castDownAt(engine, oldWall)), "nothing");

        const Vector3 rider = rig.rider->node().position();
        EXPECT_NEAR((bodyOf(*rig.rider).position() - rider).length(), 0.0f, 1e-4f);

        // The probe is put where the trigger is now: the trigger hears it arrive.
        probe.node().setPosition(rig.gate->node().position());
        fixtures::runSteps(engine, 1);
        ASSERT_EQ(rig.gateListener->events.size(), 1u);
        EXPECT_EQ(rig.gateListener->events.front(), "trigger enter Probe (Player)");
        EXPECT_NEAR((bodyOf(*rig.rider).position() - rider).length(), 0.0f, 1e-4f);
    }
}

TEST(TransformSync, AShapeRescaledWhileItsColliderWasOffIsRebuiltWhenItReturns) {
    Engine engine;
    SceneObject& parent = engine.createObject("Parent");
    SceneObject& wall = makeChild(engine, "Wall", parent, {0, 0, 0});
    auto& box = wall.addComponent<BoxCollider>(Vector3{1, kWallHeight, 1});
    ASSERT_NEAR(castDownAt(engine, {0, 0, 0})->point.y, 1.0f, 1e-3f);

    box.setEnabled(false);
    parent.node().setLocalScale({1, 3, 1});
    EXPECT_EQ(nameOf(castDownAt(engine, {0, 0, 0})), "nothing");
    box.setEnabled(true);
    const auto hit = castDownAt(engine, {0, 0, 0});
    ASSERT_EQ(nameOf(hit), "Wall");
    EXPECT_NEAR(hit->point.y, 3.0f, 1e-3f);
}

TEST(TransformSync, ANodeSetToWhereItIsLeavesItsSleepingBodyAsleep) {
    Engine engine;
    makeGround(engine, GroundKind::ThinBox, 10);
    SceneObject& holder = engine.createObject("Holder");
    SceneObject& ball = makeBall(engine, {0, 0.05f, 0});
    ball.node().setParent(&holder.node());
    fixtures::runSteps(engine, 100);
    ASSERT_TRUE(bodyOf(ball).isSleeping());

    // Both the ball and its parent are "changed" to the values they already have.
    holder.node().setPosition(holder.node().position());
    ball.node().setPositionAndRotation(ball.node().position(), ball.node().rotation());
    fixtures::runSteps(engine, 3);
    EXPECT_TRUE(bodyOf(ball).isSleeping());
}

}  // namespace
}  // namespace platform
