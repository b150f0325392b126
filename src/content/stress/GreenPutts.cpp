/*
 * Plays putts on a built hole by driving the engine one fixed step at a time, and measures how
 * each one runs. puttAcrossGreen takes its spots from greenSpots, then sets the ball down on each,
 * lets it settle, launches it and follows it until it sleeps or time runs out. It only fills in
 * GreenPutt records; faultOf judges a record afterwards from its numbers alone, and describe puts
 * the verdict into words. All putts share one ball, so each must first reset its position and
 * velocities.
 */
#include "content/stress/GreenPutts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gameplay/BallControl.h"
#include "gameplay/BallLaunch.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TextFormat.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace content {

using platform::Vector3;

namespace {

// Metres over the ground within which a ball passing the cup counts as dropping in.
constexpr float kOverCup = 0.05f;
// Physics steps a ball set down on a spot may take to settle.
constexpr int kSettleSteps = 100;
// Metres from the ball's lowest point at which the ground round it is felt: a ball resting where
// triangles meet touches each of them.
constexpr float kFootprint = 0.05f;

// The upward part of a velocity of `speed` along the aim laid into the ground's plane.
float riseAlongSlope(const Vector3& aim, const Vector3& normal, float speed) {
    // Taking away the aim's part along the normal leaves the direction along the ground. Where the
    // ground climbs 1 in 10 ahead, a speed of 4 m/s gives about 0.4 m/s upward. An aim straight
    // along the normal leaves no direction, hence the zero.
    const Vector3 along = aim - normal * Vector3::dot(aim, normal);
    const float length = along.length();
    return length > 0 ? speed * along.y / length : 0;
}

// The most a launch of `speed` along the aim may rise from where the ball lies: the aim's own
// pitch, or the steepest rise along it of the ground under and just round the ball.
float riseAllowed(const platform::Engine& engine, const Vector3& at, const Vector3& aim,
                  float speed) {
    float rise = std::max(0.0f, aim.y * speed);
    const auto* world = engine.service<platform::PhysicsWorld>();
    if (!world) return rise;
    // Rays go down from the height of the ball's centre, under it and to four sides, and the
    // steepest hit wins. A ray that meets nothing within 5 m adds nothing, and downhill ground
    // cannot pull the result below zero.
    for (const Vector3& offset :
         {Vector3::zero(), Vector3{kFootprint, 0, 0}, Vector3{-kFootprint, 0, 0},
          Vector3{0, 0, kFootprint}, Vector3{0, 0, -kFootprint}}) {
        if (const auto hit = world->raycast({at + offset, {0, -1, 0}}, 5))
            rise = std::max(rise, riseAlongSlope(aim, hit->normal, speed));
    }
    return rise;
}

}  // namespace

PuttFault faultOf(const GreenPutt& putt) {
    // The slack grows with the speed: sin 3° is about 0.052, so a putt leaving at 4 m/s may rise
    // about 0.21 m/s beyond putt.rise.
    const float slack =
        putt.launch.length() * std::sin(kKickDegrees * std::numbers::pi_v<float> / 180);
    if (putt.launch.y > putt.rise + slack) return PuttFault::Kicked;
    if (putt.staysOnGround && putt.air > kMostAir) return PuttFault::Flew;
    if (!putt.rested) return PuttFault::NoRest;
    // Passing over the cup excuses a putt from ending on the green, but not from coming to rest,
    // which is tested first.
    if (putt.staysOnGreen && !putt.cup && putt.restSurface != SurfaceKind::Green)
        return PuttFault::OffGreen;
    return PuttFault::None;
}

std::string describe(const GreenPutt& putt) {
    std::string what;
    switch (faultOf(putt)) {
        case PuttFault::None:
            return "";
        case PuttFault::Kicked:
            what = "kicked up where at most " + platform::toText(putt.rise) + " m/s upward is due";
            break;
        case PuttFault::Flew:
            what = "flew " + platform::toText(putt.air) + " m over the ground";
            break;
        case PuttFault::NoRest:
            what = "never came to rest";
            break;
        case PuttFault::OffGreen:
            what = "came to rest off the green at " + platform::toText(putt.rest);
            break;
    }
    return "putt of " + platform::toText(putt.force) + " turned " + platform::toText(putt.turn) +
           " from " + platform::toText(putt.from) + " leaving at " + platform::toText(putt.launch) +
           ": " + what;
}

std::vector<Vector3> greenSpots(const DesignedHole& designed, int spacing) {
    std::vector<Vector3> spots;
    if (!designed.layout.terrain) return spots;
    const HoleTerrain& terrain = *designed.layout.terrain;
    const HeightGrid& grid = terrain.grid;
    // A spacing of 0 would never advance the loops below.
    spacing = std::max(spacing, 1);
    for (int row = 0; row < grid.depth; row += spacing) {
        for (int column = 0; column < grid.width; column += spacing) {
            if (grid.surface(column, row) != SurfaceKind::Green) continue;
            spots.push_back(terrain.origin + Vector3{static_cast<float>(column) * grid.cellSize,
                                                     grid.height(column, row),
                                                     static_cast<float>(row) * grid.cellSize});
        }
    }
    return spots;
}

std::vector<GreenPutt> puttAcrossGreen(platform::Engine& engine, const DesignedHole& designed,
                                       const GreenPuttSettings& settings) {
    std::vector<GreenPutt> putts;
    platform::SceneObject* ball = engine.find("Golfball");
    auto* body = ball ? ball->getComponent<platform::RigidBody>() : nullptr;
    if (!body || !designed.layout.terrain || settings.forces.empty()) return putts;
    if (auto* controller = ball->getComponent<BallControl>()) controller->setEnabled(false);
    const HoleTerrain& terrain = *designed.layout.terrain;
    const float radius = designed.layout.ball.radius;
    const float step = engine.clock().fixedDeltaTime();
    const auto tick = [&] { engine.tick(step); };
    // Raised by the radius so that the aim and the cup test compare it with the ball's centre, not
    // its lowest point.
    const Vector3 flag = designed.layout.flag + Vector3{0, radius, 0};
    const int longest = static_cast<int>(settings.longest / step);

    const auto putt = [&](const Vector3& spot, float force, float turn) {
        GreenPutt result;
        result.force = force;
        result.turn = turn;
        result.staysOnGround = turn == 0;
        // The force is copied out of settings.forces, so exact equality holds. The list must start
        // with its weakest force, or the wrong putts are held to the green.
        result.staysOnGreen = turn == 0 && force == settings.forces.front();
        body->setConstraints(platform::RigidBodyConstraints::None);
        ball->node().setPosition(spot + Vector3{0, radius + 0.002f, 0});
        body->setVelocity(Vector3::zero());
        body->setAngularVelocity(Vector3::zero());
        // Ends early once the ball sleeps; after kSettleSteps the putt goes ahead from wherever
        // the ball then is.
        for (int settle = 0; settle < kSettleSteps && !body->isSleeping(); ++settle)
            tick();
        result.from = body->position();
        // Facing the flag as the re-arm turns the ball, then turned about the vertical.
        ball->node().setRotation(platform::Quaternion::angleAxis(turn, Vector3::up()) *
                                 platform::Quaternion::lookRotation(flag - result.from));
        // The yaw turns about the world's vertical after the ball faces the flag, so the pitch is
        // kept: at a turn of 180, a flag lower than the ball still gives a downward aim.
        const Vector3 aim = ball->node().rotation() * Vector3{0, 0, 1};
        launchBall(*body, 0, force);
        tick();
        result.launch = body->velocity();
        // Uses the speed the ball really reached, so it must follow the tick that applies the
        // push.
        result.rise = riseAllowed(engine, result.from, aim, result.launch.length());
        for (int frame = 0; frame < longest; ++frame) {
            const Vector3 at = body->position();
            result.air = std::max(result.air, at.y - radius - terrain.heightAt(at.x, at.z));
            // Height has no lower limit here, so a ball already down in the cup counts as well.
            if (std::hypot(at.x - flag.x, at.z - flag.z) < designed.layout.cupRadius &&
                at.y - flag.y < kOverCup)
                result.cup = true;
            // If the frames run out before this holds, rested stays false and faultOf reports
            // NoRest, unless an earlier fault applies.
            if (body->isSleeping() && body->angularVelocity().x == 0) {
                result.rested = true;
                break;
            }
            tick();
        }
        result.rest = body->position();
        result.restSurface = terrain.surfaceAt(result.rest.x, result.rest.z);
        return result;
    };

    // Results come by spot, then force, then turn: 10 spots with one force and turns of 0 and 180
    // give 20 putts.
    for (const Vector3& spot : greenSpots(designed, settings.spacing)) {
        for (float force : settings.forces) {
            for (float turn : settings.turns)
                putts.push_back(putt(spot, force, turn));
        }
    }
    return putts;
}

}  // namespace content
