#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

void CapsuleCollider::setDimensions(float radius, float height, Direction direction) {
    radius_ = radius;
    height_ = height;
    direction_ = direction;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(const Vector3& scale) {
    const float x = std::fabs(scale.x);
    const float y = std::fabs(scale.y);
    const float z = std::fabs(scale.z);
    // The axis scale stretches the length; the larger of the other two widens the radius.
    float along = y;
    float across = std::max(x, z);
    if (direction_ == Direction::X) {
        along = x;
        across = std::max(y, z);
    } else if (direction_ == Direction::Z) {
        along = z;
        across = std::max(x, y);
    }
    const float radius = std::max(radius_ * across, 1e-4f);
    // Bullet's height is the cylinder between the two end centres.
    const float cylinder = std::max(height_ * along - 2.0f * radius, 0.0f);
    switch (direction_) {
        case Direction::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case Direction::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case Direction::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace platform
