#include "cameras/CameraDirection.h"

#include "cameras/CameraSteering.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/RigidBody.h"

namespace {
// Backwards along its own facing faster than this (units per second, as 3 x speed < -2), the ball
// counts as rolling back towards the camera.
constexpr float kReverseSpeedTimesThree = -2.0f;
}  // namespace

// A missing ball or rigid body skips each step without a diagnostic line: the camera then neither
// moves nor writes to the log.
void CameraDirection::start() {
    instance = sharedAs<CameraDirection>();
    platform::Node* ball = Golfball.get();
    if (!ball) return;
    playerRigid = ball->object().getComponent<platform::RigidBody>();
    offset = node().position() - ball->position();
}

void CameraDirection::update() {
    platform::Node* ball = Golfball.get();
    if (!ball) return;
    platform::RigidBody* body = ball->object().getComponent<platform::RigidBody>();
    if (playerRigid.get() != body) playerRigid = body;
    campos = ball->position() + offset;
}

void CameraDirection::lateUpdate() {
    platform::Node* ball = Golfball.get();
    platform::RigidBody* body = playerRigid.get();
    if (!ball || !body) return;
    const float dt = platform::engine()->clock().deltaTime();
    platform::Node& camera = node();

    const platform::Vector3 ballPosition = ball->position();
    const platform::Vector3 localVelocity = ball->inverseTransformDirection(body->velocity());
    const float ballYaw = ball->eulerAngles().y;
    float wantedYaw = ballYaw;
    const float wantedHeight = ballPosition.y + height;
    float currentYaw = camera.eulerAngles().y;
    float currentHeight = camera.position().y;

    if (localVelocity.z * 3 < kReverseSpeedTimesThree && reverseCam) wantedYaw = ballYaw + 180;
    currentYaw = platform::lerpAngle(currentYaw, wantedYaw, rotationDamping * dt);
    currentHeight = platform::lerp(currentHeight, wantedHeight, heightDamping * dt);

    // Distance behind the ball along the current heading: (-sin yaw, 0, -cos yaw) x distance.
    const platform::Vector3 position =
        ballPosition -
        platform::Quaternion::fromEuler({0, currentYaw, 0}) * platform::Vector3{0, 0, distance};
    if (highwayCam) {
        platform::log("===highway");
        camera.setPosition({0, currentHeight, position.z});
        return;  // the heading and the rest of the rotation stay as they were
    }
    platform::log("!highway");
    camera.setPosition({position.x, currentHeight, position.z});
    camera.lookAt(ballPosition + platform::Vector3{0, heightOffset, 0});
    game::applyTilt(camera, tiltAngle);
}
