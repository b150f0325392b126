/*
 * Each frame eases the camera towards its offset position, then turns it; either target may be
 * missing without stopping the other step.
 */
#include "cameras/CamDirection.h"

#include "cameras/CameraSteering.h"
#include "common/EditorReference.h"
#include "platform/core/Engine.h"

void CamDirection::update() {
    const float rate = smoothing * platform::engine()->clock().deltaTime();
    platform::Node& camera = node();
    if (auto* followed = game::require(target, "CamDirection", "target")) {
        targetCamPos = game::followWithOffset(camera, *followed, offset, rate);
    }
    // Runs after the move, so the turn starts from the new position.
    if (auto* facing = game::require(towardstaget, "CamDirection", "towardstaget")) {
        camdirection = game::turnTowards(camera, facing->node().position(), rate);
    }
}
