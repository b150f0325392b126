/*
 * Applies a steady force and torque, in plain and relative form, to the rigid body on the same
 * object each time apply is called.
 */
#include "platform/physics/ConstantForce.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

void ConstantForce::apply() {
    if (!enabled_ || isDestroyed() || !object().activeInHierarchy()) return;
    // Looked up on every call, so no body pointer is kept that could outlive its body.
    RigidBody* body = object().getComponent<RigidBody>();
    if (!body) return;
    body->addForce(force);
    body->addRelativeForce(relativeForce);
    body->addTorque(torque);
    body->addRelativeTorque(relativeTorque);
}

void ConstantForce::attached() {
    Engine* engine = Engine::current();
    if (!engine) return;
    engine->ensureService<PhysicsWorld>().addConstantForce(*this);
    registered_ = true;
}

void ConstantForce::destroyed() {
    // Stays false when no engine existed at attachment, so there is nothing to undo.
    if (!registered_) return;
    registered_ = false;
    if (Engine* engine = Engine::current()) {
        if (auto* world = engine->service<PhysicsWorld>()) world->removeConstantForce(*this);
    }
}

}  // namespace platform
