#include "cameras/CameraFollow.h"

#include "cameras/CameraSteering.h"
#include "common/EditorReference.h"
#include "platform/core/Engine.h"

void CameraFollow::start() {
    instance = sharedAs<CameraFollow>();
    if (auto* followed = game::require(target, "CameraFollow", "target")) {
        offset = node().position() - followed->position();
    }
}

void CameraFollow::fixedUpdate() {
    // The physics step's length, since this runs inside the step.
    const float rate = smoothing * platform::engine()->clock().deltaTime();
    platform::Node& camera = node();
    if (auto* followed = game::require(target, "CameraFollow", "target")) {
        targetCamPos = game::followWithOffset(camera, *followed, offset, rate);
    }
    game::applyTilt(camera, tiltAngle);
    if (auto* facing = game::require(towardstaget, "CameraFollow", "towardstaget")) {
        // The look replaces the roll just applied: the camera ends each step level.
        camdirection = game::turnTowards(camera, facing->node().position(), rate);
    }
}
