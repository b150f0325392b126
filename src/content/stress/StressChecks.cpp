#include "content/stress/StressChecks.h"

#include <cmath>

#include "gameplay/BallControl.h"
#include "platform/core/Engine.h"
#include "platform/core/TextFormat.h"
#include "platform/host/Monkey.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

namespace {

// Rays for the ground start this far above the ball.
constexpr float kProbeAbove = 500;

}  // namespace

std::string checkBall(platform::Engine& engine) {
    const std::shared_ptr<BallControl> ball = BallControl::instance;
    if (!ball || ball->isDestroyed()) return "";
    platform::SceneObject& object = ball->object();
    if (object.isDestroyed() || !object.activeInHierarchy()) return "";
    const platform::Vector3 at = object.node().position();
    const std::string name = "ball " + object.name();
    if (ball->int_Shot < 0) return name + " has " + std::to_string(ball->int_Shot) + " shots left";
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
        return name + " is at " + platform::toText(at) + ", not a finite point";
    const platform::PhysicsWorld* world = engine.service<platform::PhysicsWorld>();
    if (!world) return "";
    const platform::Ray down{{at.x, at.y + kProbeAbove, at.z}, platform::Vector3::down()};
    bool anyGround = false;
    for (const platform::RaycastHit& hit : world->raycastAll(down, 2 * kProbeAbove + 1000)) {
        if (!hit.collider || hit.rigidBody) continue;
        anyGround = true;
        // The terrain is one height field: the ray's hit on it is the ground's height here.
        if (hit.collider->object().name() != "Terrain") continue;
        const float depth = hit.point.y - at.y;
        if (depth > kGroundTolerance) {
            return name + " is " + platform::toText(std::round(depth * 100) / 100) +
                   " m under the ground at " + platform::toText(at);
        }
    }
    if (!anyGround)
        return name + " has left the world: nothing under it at " + platform::toText(at);
    return "";
}

void addStressChecks(platform::Monkey& monkey) {
    monkey.addCheck(checkBall);
    // The exit question's Yes ends the game, and with it the run.
    monkey.avoidControl("Yes");
}

}  // namespace content
