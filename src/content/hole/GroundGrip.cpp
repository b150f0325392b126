/*
 * Counts the ball's contacts and, each fixed step, sets its spin damping from them and puts it to
 * sleep when slow.
 */
#include "content/hole/GroundGrip.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace content {

void GroundGrip::fixedUpdate() {
    auto* body = object().getComponent<platform::RigidBody>();
    if (!body) return;
    body->setAngularDrag(touching() ? onGround : inAir);
    if (touching() && !body->isSleeping() && body->velocity().length() < restSpeed &&
        body->angularVelocity().length() < restSpin)
        body->sleep();
}

void GroundGrip::onCollisionEnter(const platform::Collision& /*collision*/) {
    ++contacts_;
}

void GroundGrip::onCollisionExit(const platform::Collision& /*collision*/) {
    // Never goes below zero, since a negative count would hide the next contact.
    if (contacts_ > 0) --contacts_;
}

}  // namespace content
