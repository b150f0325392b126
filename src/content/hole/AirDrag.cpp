#include "content/hole/AirDrag.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace content {

void AirDrag::fixedUpdate() {
    if (coefficient <= 0) return;
    auto* body = object().getComponent<platform::RigidBody>();
    if (!body || body->isKinematic() || body->isSleeping()) return;
    const platform::Vector3 velocity = body->velocity();
    const float speed = velocity.length();
    if (speed < kSlowestSpeed) return;
    // The drag is held below what would reverse the velocity within one step, so even an absurd
    // coefficient only stops the ball.
    const float step = platform::Engine::current()->clock().fixedDeltaTime();
    float deceleration = coefficient * std::pow(speed, exponent);
    if (step > 0) deceleration = std::fmin(deceleration, speed / step);
    body->addForce(velocity * (-deceleration / speed), platform::ForceMode::Acceleration);
}

}  // namespace content
