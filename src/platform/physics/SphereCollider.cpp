/*
 * Builds a Bullet sphere from radius and node scale, and reports radius changes.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

void SphereCollider::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(const Vector3& scale) {
    // Scale (1, -2, 0.5) gives 2; the floor below keeps the sphere from vanishing at zero.
    const float factor = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(radius_ * factor, 1e-4f));
}

}  // namespace platform
