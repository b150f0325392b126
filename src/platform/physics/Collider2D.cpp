/*
 * Passes each change of a 2D collider to the 2D physics world, which keeps the matching Box2D
 * fixtures. The collider joins on attachment and leaves on destruction; between the two, a nonzero
 * id_ marks it as registered, and every change that matters asks for a rebuild.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics2DWorld.h"

namespace platform {

namespace {
Physics2DWorld* registeredWorld(uint64_t id) {
    if (id == 0) return nullptr;
    Engine* engine = Engine::current();
    return engine ? engine->service<Physics2DWorld>() : nullptr;
}
}  // namespace

void Collider2D::setEnabled(bool enabled) {
    // Setting the same value again costs no rebuild; setOffset has no such check and rebuilds on
    // every call.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

void Collider2D::setOffset(const Vector2& offset) {
    offset_ = offset;
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

bool Collider2D::isSimulated() const {
    return enabled_ && !isDestroyed() && id_ != 0 && object().activeInHierarchy();
}

void Collider2D::shapeChanged() {
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

void Collider2D::attached() {
    if (Engine* engine = Engine::current()) {
        engine->ensureService<Physics2DWorld>().addCollider(*this);
    }
}

void Collider2D::destroyed() {
    // The world is looked up, not ensured, so destruction never creates a physics service just to
    // leave it.
    if (auto* world = registeredWorld(id_)) world->removeCollider(*this);
}

void Collider2D::activeChanged(bool /*active*/) {
    if (auto* world = registeredWorld(id_)) world->rebuildCollider(*this);
}

}  // namespace platform
