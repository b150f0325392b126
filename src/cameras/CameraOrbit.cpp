/*
 * Orbits a camera by rotating its parent pivot and sliding the camera along the pivot's local z
 * axis. Input only changes the wanted angles and distance; lateUpdate then eases both nodes
 * towards them, which is why settling goes on while input is disabled.
 */
#include "cameras/CameraOrbit.h"

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Quaternion.h"
#include "platform/input/Input.h"

namespace {
// The pitch stays between level and looking straight down.
constexpr float kMinimumPitch = 0.0f;
constexpr float kMaximumPitch = 90.0f;
constexpr float kMinimumDistance = 1.5f;
constexpr float kMaximumDistance = 100.0f;
// Share of the distance that one unit of scroll times ScrollSensitvity takes off.
constexpr float kZoomShare = 0.3f;
}  // namespace

// The pivot's current rotation is not copied into _LocalRotation, so the first frames ease it
// towards the angles held there.
void CameraOrbit::start() {
    _XForm_Camera = node();
    _XForm_Parent = node().parent();
}

void CameraOrbit::readInput() {
    const platform::Input& input = platform::engine()->input();
    const float mouseX = input.getAxis("Mouse X");
    const float mouseY = input.getAxis("Mouse Y");
    if (mouseX != 0.0f || mouseY != 0.0f) {
        _LocalRotation.x += mouseX * MouseSensitivity;
        _LocalRotation.y += mouseY * MouseSensitivity;
        // Only pitch is limited; yaw accumulates freely past 360 degrees.
        _LocalRotation.y = platform::clamp(_LocalRotation.y, kMinimumPitch, kMaximumPitch);
    }
    const float scroll = input.getAxis("Mouse ScrollWheel");
    if (scroll != 0.0f) {
        // Scrolling forward brings the camera closer by a share of its current distance.
        _CameraDistance += scroll * ScrollSensitvity * (_CameraDistance * -kZoomShare);
        // At distance 10 and sensitivity 2, one unit of scroll gives 10 - 6 = 4; two units give
        // -2, which is raised to 1.5.
        _CameraDistance = platform::clamp(_CameraDistance, kMinimumDistance, kMaximumDistance);
    }
}

void CameraOrbit::lateUpdate() {
    // Toggled before input is read, so the key press takes effect in the same frame.
    if (platform::engine()->input().getKeyDown(platform::Key::LeftShift)) {
        CameraDisabled = !CameraDisabled;
    }
    if (!CameraDisabled) readInput();

    const float dt = platform::engine()->clock().deltaTime();
    if (auto* pivot = game::require(_XForm_Parent, "CameraOrbit", "_XForm_Parent")) {
        // Pitch turns about x and yaw about y, hence the swapped components.
        const auto wanted =
            platform::Quaternion::fromEuler({_LocalRotation.y, _LocalRotation.x, 0});
        pivot->setRotation(
            platform::Quaternion::nlerp(pivot->rotation(), wanted, dt * OrbitDampening));
    }
    if (auto* camera = game::require(_XForm_Camera, "CameraOrbit", "_XForm_Camera")) {
        const float localZ = camera->localPosition().z;
        if (localZ != -_CameraDistance) {
            camera->setLocalPosition(
                {0, 0, platform::lerp(localZ, -_CameraDistance, dt * ScrollDampening)});
        }
    }
}
