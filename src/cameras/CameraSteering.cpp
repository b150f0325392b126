#include "cameras/CameraSteering.h"

#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Quaternion.h"

namespace game {

namespace {
// Most the turned direction's length may change in one turn, in world units.
constexpr float kMaximumLengthChange = 50.0f;
}  // namespace

void applyTilt(platform::Node& camera, float tiltAngle) {
    const platform::Vector3 angles = camera.eulerAngles();
    camera.setEulerAngles(
        {angles.x, angles.y, platform::clamp(tiltAngle, -kMaximumCameraRoll, kMaximumCameraRoll)});
}

platform::Vector3 followWithOffset(platform::Node& camera, const platform::Node& target,
                                   const platform::Vector3& offset, float share) {
    const platform::Vector3 wanted = target.position() + offset;
    camera.setPosition(platform::Vector3::lerp(camera.position(), wanted, share));
    return wanted;
}

platform::Vector3 turnTowards(platform::Node& camera, const platform::Vector3& point,
                              float maxRadians) {
    const platform::Vector3 toPoint = point - camera.position();
    const platform::Vector3 newDirection = platform::Vector3::rotateTowards(
        camera.forward(), toPoint, maxRadians, kMaximumLengthChange);
    // A diagnostic ray along newDirection belongs to development views, which this engine does
    // not have: nothing is drawn for it.
    if (newDirection.length() > 1e-5f) {
        camera.setRotation(platform::Quaternion::lookRotation(newDirection));
    }
    return toPoint;
}

}  // namespace game
