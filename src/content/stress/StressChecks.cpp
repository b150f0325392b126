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

std::string ShotRules::operator()(platform::Engine&) {
    const std::shared_ptr<BallControl> ball = BallControl::instance;
    if (!ball || ball->isDestroyed()) {
        ball_ = nullptr;
        return "";
    }
    std::string fault;
    if (ball.get() != ball_) {
        // A new hole, or the same one again.
        ball_ = ball.get();
        closed_.clear();
    } else if (!closed_.empty() && ball->int_Shot < shots_) {
        fault = "a shot was played " + closed_ + " (shots left " + std::to_string(shots_) + " to " +
                std::to_string(ball->int_Shot) + ")";
    }
    shots_ = ball->int_Shot;
    if (ball->isLevelclear) {
        closed_ = "after the ball was in the cup";
    } else if (ball->isvideo) {
        closed_ = "while the continue offer was open";
    } else {
        closed_.clear();
    }
    return fault;
}

void addStressChecks(platform::Monkey& monkey) {
    monkey.addCheck(checkBall);
    monkey.addCheck(ShotRules{});
    // The exit question's Yes ends the game, and with it the run.
    monkey.avoidControl("Yes");
    // The shot's controls, pressed whenever a press reaches them, whatever else is open.
    for (const char* control : {"ShotButton", "Arrow", "ShotActive"})
        monkey.favourControl(control);
}

}  // namespace content
