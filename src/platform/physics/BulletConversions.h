// Conversions between the engine's math types and Bullet's. Both use the same component order
// and the same quaternion product, so values carry over unchanged.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace platform {

inline btVector3 toBullet(const Vector3& value) {
    return {value.x, value.y, value.z};
}
inline btQuaternion toBullet(const Quaternion& value) {
    return {value.x, value.y, value.z, value.w};
}
inline btTransform toBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
inline Vector3 fromBullet(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}
inline Quaternion fromBullet(const btQuaternion& value) {
    return {value.x(), value.y(), value.z(), value.w()};
}

}  // namespace platform
