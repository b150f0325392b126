// The putter head: its constant force waits for "Fire1", and the head goes at its first contact.
#include "gameplay/Putter.h"
#include "gameplay/PointerFixture.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/RigidBody.h"

namespace gameplay::testing {
namespace {

using platform::Vector3;

class PutterTest : public PointerTest {
  protected:
    PutterTest() {
        head = &place("PutterHead", {0, 1, 0});
        body = &head->addComponent<platform::RigidBody>();
        body->setUseGravity(false);
        head->addComponent<platform::BoxCollider>(Vector3{0.2f, 0.2f, 0.2f});
        push = &head->addComponent<platform::ConstantForce>();
        push->force = {0, 0, 50};
        head->addComponent<Putter>();
        auto& wall = place("Wall", {0, 1, 1});
        wall.addComponent<platform::BoxCollider>(Vector3{4, 4, 0.2f});
    }

    platform::SceneObject* head = nullptr;
    platform::RigidBody* body = nullptr;
    platform::ConstantForce* push = nullptr;
};

TEST_F(PutterTest, ForceWaitsForFireAndTheHeadGoesAtItsFirstContact) {
    frames(10);
    EXPECT_FALSE(push->enabled());
    EXPECT_EQ(body->velocity(), Vector3{});

    engine.input().setPointerHeld(true);  // "Fire1" goes down
    frames(1);
    EXPECT_TRUE(push->enabled());
    // A handle, since the destroyed head is released.
    const platform::Ref<platform::SceneObject> handle = *head;
    for (int i = 0; i < 100 && handle; ++i)
        frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(log.count("golf Wall"), 1u);
}

}  // namespace
}  // namespace gameplay::testing
