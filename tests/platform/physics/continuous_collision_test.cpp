// Fast small balls against thin grounds: a full-strength shot, landing after its flight, and a
// straight slam into the ground never pass through a five-centimetre slab, a height field or a
// triangle mesh.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using fixtures::bodyOf;
using fixtures::GroundKind;
using fixtures::kPhysicsStep;
using fixtures::makeBall;
using fixtures::makeGround;

struct Shot {
    const char* name;
    float mass;
    float radius;
    Vector3 start;
    Vector3 relativeForce;  // one step, in the ball's own axes
    float seconds;          // long enough to land and settle
};

TEST(ContinuousCollision, FastBallsNeverFallThroughThinGround) {
    const Shot shots[] = {
        // 2000 forward and 800 up: 40 m/s and 16 m/s for a kilogram, a 130 m carry.
        {"kilogram ball, full shot", 1.0f, 0.05f, {0, 0.05f, 0}, {0, 800, 2000}, 6},
        {"half-kilogram ball, full shot", 0.5f, 0.05f, {0, 0.05f, 0}, {0, 800, 2000}, 10},
        {"large ball, full shot", 1.0f, 0.5f, {0, 0.5f, 0}, {0, 800, 2000}, 6},
        // 889 m/s straight down: about 18 m in one step.
        {"golf-ball mass, slammed down", 0.045f, 0.05f, {0, 1, 0}, {0, -2000, 0}, 2},
        {"golf-ball mass, slanted slam", 0.045f, 0.05f, {0, 1, 0}, {0, -2000, 900}, 2},
    };
    for (GroundKind kind : {GroundKind::ThinBox, GroundKind::Terrain, GroundKind::Mesh}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(fixtures::nameOf(kind)) + ": " + shot.name);
            Engine engine;
            makeGround(engine, kind, 1000, {.friction = 0.6f, .rollingFriction = 0.01f});
            SceneObject& ball = makeBall(engine, shot.start, shot.radius, shot.mass);
            RigidBody& body = bodyOf(ball);
            // Flying forward along +z, tilted by nothing: the relative force is the world force.
            body.addRelativeForce(shot.relativeForce);
            float lowest = shot.start.y;
            float farthest = 0;
            const int steps = static_cast<int>(shot.seconds / kPhysicsStep);
            for (int step = 0; step < steps; ++step) {
                engine.tick(kPhysicsStep);
                lowest = std::min(lowest, ball.node().position().y);
                farthest = std::max(farthest, ball.node().position().z);
            }
            // The centre never sinks more than a fifth of the radius into the ground.
            EXPECT_GT(lowest, shot.radius * 0.8f);
            EXPECT_GT(ball.node().position().y, shot.radius * 0.9f);
            EXPECT_LT(ball.node().position().y, shot.radius * 1.1f + 1.0f);
            if (shot.relativeForce.z > 1000) {
                EXPECT_GT(farthest, 50.0f) << "the shot flew";
            }
        }
    }
}

TEST(ContinuousCollision, FastBallStopsAtAThinWallInItsPath) {
    Engine engine;
    SceneObject& wall = engine.createObject("Wall");
    wall.node().setPosition({0, 0, 5});
    wall.addComponent<BoxCollider>(Vector3{4, 4, 0.02f});
    SceneObject& ball = makeBall(engine, {0, 0, 0});
    RigidBody& body = bodyOf(ball);
    body.setUseGravity(false);
    body.addForce({0, 0, 2000});
    fixtures::runSteps(engine, 50);
    EXPECT_LT(ball.node().position().z, 5.0f);
}

}  // namespace
}  // namespace platform
