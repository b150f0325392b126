#include "content/hole/GroundGrip.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace content {

void GroundGrip::fixedUpdate() {
    if (auto* body = object().getComponent<platform::RigidBody>())
        body->setAngularDrag(touching() ? onGround : inAir);
}

void GroundGrip::onCollisionEnter(const platform::Collision& /*collision*/) {
    ++contacts_;
}

void GroundGrip::onCollisionExit(const platform::Collision& /*collision*/) {
    if (contacts_ > 0) --contacts_;
}

}  // namespace content
