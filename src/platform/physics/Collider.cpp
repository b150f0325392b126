/*
 * Keeps the collider's settings and tells the physics world when they change. Attachment registers
 * it with the world, creating that service if needed; from then on a nonzero id_ lets setters,
 * activation changes and destruction reach the world. Before that, setters just store their
 * values.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// The world that holds the collider, once it has registered.
PhysicsWorld* registeredWorld(uint64_t id) {
    // Zero means not registered, so a collider configured before attachment causes no rebuild.
    if (id == 0) return nullptr;
    Engine* engine = Engine::current();
    return engine ? engine->service<PhysicsWorld>() : nullptr;
}
}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

void Collider::setCenter(const Vector3& center) {
    center_ = center;
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    if (material == material_) return;
    material_ = material;
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

bool Collider::isSimulated() const {
    return enabled_ && !isDestroyed() && id_ != 0 && object().activeInHierarchy();
}

Bounds Collider::bounds() const {
    // The scale is already in the built shape, so only position and rotation go to Bullet, while
    // transformPoint carries the centre offset through the node's full transform. Corners (1, 0,
    // 0) and (3, 2, 2) give centre (2, 1, 1) and extents (1, 1, 1).
    const Node& own = node();
    if (!shape_) return {own.position(), Vector3::zero()};
    btVector3 low;
    btVector3 high;
    shape_->getAabb(toBullet(own.transformPoint(center_ + shapeOffset()), own.rotation()), low,
                    high);
    return {fromBullet((low + high) * 0.5f), fromBullet((high - low) * 0.5f)};
}

void Collider::shapeChanged() {
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this, true);
}

void Collider::releaseShape() {
    // The Bullet object holds a plain pointer to the shape, so it has to go first.
    object_.reset();
    shape_.reset();
}

void Collider::attached() {
    if (Engine* engine = Engine::current())
        engine->ensureService<PhysicsWorld>().addCollider(*this);
}

void Collider::destroyed() {
    if (auto* world = registeredWorld(id_)) world->removeCollider(*this);
}

void Collider::activeChanged(bool /*active*/) {
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

}  // namespace platform
