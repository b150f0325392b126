// Fixture for the cameras that read a ball's rigid body: a ball that gravity leaves alone, held at
// a chosen velocity in every frame.
#pragma once

#include <string>

#include "CameraFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/RigidBody.h"

namespace cameras::testing {

// Holds its object's rigid body at a velocity, set again in every frame's per-frame step (after
// the physics step, before the cameras' after-frame step), so the cameras read exactly this value.
class VelocityDriver : public platform::Behaviour {
  public:
    platform::Vector3 velocity;
    void update() override {
        if (auto* body = object().getComponent<platform::RigidBody>()) body->setVelocity(velocity);
    }
};

class MovingBallTest : public CameraTest {
  protected:
    platform::SceneObject& placeBall(const std::string& name, platform::Vector3 position,
                                     platform::Vector3 velocity) {
        platform::SceneObject& ball = place(name, position);
        auto& body = ball.addComponent<platform::RigidBody>();
        body.setUseGravity(false);
        body.setVelocity(velocity);  // already moving in the first frame's physics step
        ball.addComponent<VelocityDriver>().velocity = velocity;
        return ball;
    }
};

}  // namespace cameras::testing
