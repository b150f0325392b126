// What a Bullet collision object stands for, stored as its user pointer: a collider with a Bullet
// object of its own (static, or a trigger that follows its body), or a rigid body whose shape
// holds its solid colliders.
#pragma once

#include <btBulletCollisionCommon.h>

namespace platform {

class Collider;
class RigidBody;

struct BulletObjectOwner {
    // The collider of an object of its own; null for a rigid body's object.
    Collider* collider = nullptr;
    // The body that moves it; null for a static collider.
    RigidBody* body = nullptr;

    static const BulletObjectOwner* of(const btCollisionObject& object) {
        return static_cast<const BulletObjectOwner*>(object.getUserPointer());
    }
};

}  // namespace platform
