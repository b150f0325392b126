#include "cameras/CamControl.h"

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace {
constexpr const char* kOwner = "CamControl";
// Field of view change per frame of scrolling, in degrees; no limits beyond the camera's own.
constexpr float kZoomStep = 1.0f;
}  // namespace

void CamControl::update() {
    auto* ownBody = object().getComponent<platform::RigidBody>();
    if (!ownBody) game::reportMissing(kOwner, "RigidBody");
    if (auto* ball = game::require(ballobj, kOwner, "ballobj"); ball && ownBody) {
        if (auto* ballBody = ball->object().getComponent<platform::RigidBody>()) {
            ownBody->setVelocity({0, 0, ballBody->velocity().z});
        } else {
            game::reportMissing(kOwner, "ballobj's RigidBody");
        }
    }

    auto* camera = object().getComponent<platform::Camera>();
    if (!camera) {
        game::reportMissing(kOwner, "Camera");
        return;
    }
    const float scroll = platform::engine()->input().getAxis("Mouse ScrollWheel");
    // Scrolling forward narrows the view: a zoom in.
    if (scroll > 0) camera->setFieldOfView(camera->fieldOfView() - kZoomStep);
    if (scroll < 0) camera->setFieldOfView(camera->fieldOfView() + kZoomStep);
}
