#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConversions.h"

namespace platform {

void BoxCollider::setSize(const Vector3& size) {
    if (size.x == size_.x && size.y == size_.y && size.z == size_.z) return;
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const Vector3& scale) {
    const Vector3 scaled = Vector3::scale(size_, scale);
    const Vector3 half{std::max(std::fabs(scaled.x) * 0.5f, 1e-4f),
                       std::max(std::fabs(scaled.y) * 0.5f, 1e-4f),
                       std::max(std::fabs(scaled.z) * 0.5f, 1e-4f)};
    auto box = std::make_unique<btBoxShape>(toBullet(half));
    // Bullet keeps the margin inside the box; a thin box (a ground slab, a wall) needs a margin
    // well below its half thickness or its core would turn inside out.
    const float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), thinnest * 0.25f));
    return box;
}

}  // namespace platform
