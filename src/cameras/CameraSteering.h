// Steps shared by the camera behaviours: rolling a camera by a clamped tilt, following a node at
// an offset, and turning a camera's forward axis smoothly towards a point.
#pragma once

#include "platform/core/Node.h"
#include "platform/core/math/Vector3.h"

namespace game {

// Largest roll, in degrees either way, that a camera's tilt setting may give it.
inline constexpr float kMaximumCameraRoll = 10.0f;

// Keeps the camera's pitch and yaw as they read now and sets its roll to tiltAngle (degrees)
// clamped to [-10, 10].
void applyTilt(platform::Node& camera, float tiltAngle);

// Moves the camera share of the way (clamped to [0, 1]) from where it is to target's position plus
// offset (world axes); returns that wanted position.
platform::Vector3 followWithOffset(platform::Node& camera, const platform::Node& target,
                                   const platform::Vector3& offset, float share);

// Turns the camera's forward axis towards point by at most maxRadians (the turned direction's
// length moving by at most 50 units towards the distance to the point), then gives the camera the
// look rotation of that direction with the world up, so it ends without roll. Returns the vector
// from the camera to the point. When the camera stands on the point there is no direction to
// look along and the rotation is kept.
platform::Vector3 turnTowards(platform::Node& camera, const platform::Vector3& point,
                              float maxRadians);

}  // namespace game
