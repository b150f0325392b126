// The test spawner: no key, no copies; each press one copy at the spawn point with one random
// push in the stated ranges, drawn in x, y, z order; every copy gone 10 s of game time later.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/Spawn.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Quaternion.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

namespace gameplay::testing {
namespace {

using platform::Key;
using platform::Vector3;

// Must equal the fixed step set in the constructor; otherwise a tick could run no step or several,
// and the velocity checks would not hold.
constexpr float kFrame = 0.02f;  // one physics step a frame
constexpr float kMass = 2;

// Spawner whose template builds weightless crates, so a crate's velocity comes from its push
// alone. Tests set the key themselves, as the spawner starts without one.
class SpawnTest : public ::testing::Test {
  protected:
    SpawnTest() {
        engine.clock().setFixedDeltaTime(kFrame);
        auto& point = engine.createObject("SpawnPoint");
        // The 45 degree turn lets a test tell a copy's own identity rotation from one taken over
        // from the spawn point.
        point.node().setPositionAndRotation({1, 2, 3}, platform::Quaternion::fromEuler({0, 45, 0}));
        spawner = &engine.createObject("Spawner").addComponent<Spawn>();
        spawner->spawnPoint = point.node();
        spawner->objectToSpawn = {"Crate", [](platform::Engine& built) -> platform::SceneObject& {
                                      auto& crate = built.createObject("Crate");
                                      auto& body = crate.addComponent<platform::RigidBody>();
                                      body.setUseGravity(false);
                                      body.setMass(kMass);
                                      return crate;
                                  }};
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
    // The release is set without a tick, so the spawner sees it only in the next frame. Run a
    // frame between two taps of one key, or the second is no new press.
    void tap(Key key) {
        engine.input().setKey(key, true);
        frames(1);
        engine.input().setKey(key, false);
    }
    // Copies are recognised by their rigid body, which neither the spawner nor the spawn point
    // has.
    std::vector<platform::SceneObject*> crates() const {
        std::vector<platform::SceneObject*> found;
        for (platform::SceneObject* object : engine.liveObjects()) {
            if (object->getComponent<platform::RigidBody>()) found.push_back(object);
        }
        return found;
    }

    platform::Engine engine;
    Spawn* spawner = nullptr;
};

TEST_F(SpawnTest, WithoutAKeyNothingIsEverSpawned) {
    for (Key key : {Key::Space, Key::A, Key::Return, Key::Alpha1})
        tap(key);
    frames(5);
    EXPECT_TRUE(crates().empty());
}

TEST_F(SpawnTest, EachPressThrowsOneCopyWithOnePushDrawnInOrder) {
    spawner->spawnKey = Key::Space;
    engine.random().seed(11);
    // Same seed as the engine's generator, so equal draws in equal order give equal numbers. An
    // extra draw anywhere in the engine would shift all later presses.
    platform::Random reference(11);
    // Twelve rounds of three frames take 0.72 s, far below the 10 s lifetime, so no copy
    // disappears and the count equals the presses.
    for (int press = 0; press < 12; ++press) {
        tap(Key::Space);
        auto copies = crates();
        ASSERT_EQ(copies.size(), static_cast<size_t>(press + 1));
        platform::SceneObject& copy = *copies.back();
        EXPECT_EQ(copy.node().position(), (Vector3{1, 2, 3}));
        EXPECT_EQ(copy.node().rotation(), platform::Quaternion::identity());

        // Separate statements fix the order of the draws; as arguments of one call it would be
        // unspecified. The upper bound is exclusive, so y is at most 14 and the push at most 1400.
        const int x = reference.range(-10, 10);
        const int y = reference.range(5, 15);
        const int z = reference.range(-10, 10);
        const Vector3 push{100.0f * x, 100.0f * y, 100.0f * z};
        EXPECT_GE(push.y, 500);
        EXPECT_LE(push.y, 1400);
        EXPECT_GE(push.x, -1000);
        EXPECT_LE(push.z, 900);
        // One push, in the next physics step only.
        frames(1);
        const Vector3 velocity = copy.getComponent<platform::RigidBody>()->velocity();
        // Force times step over mass: a push of 1400 gives 1400 * 0.02 / 2 = 14.
        const Vector3 expected = push * (kFrame / kMass);
        EXPECT_NEAR(velocity.x, expected.x, 1e-3f);
        EXPECT_NEAR(velocity.y, expected.y, 1e-3f);
        EXPECT_NEAR(velocity.z, expected.z, 1e-3f);
        // A second step with unchanged velocity shows that the push is not applied again.
        frames(1);
        EXPECT_NEAR(copy.getComponent<platform::RigidBody>()->velocity().y, expected.y, 1e-3f);
    }
}

TEST_F(SpawnTest, EveryCopyIsGoneTenSecondsOfGameTimeLater) {
    spawner->spawnKey = Key::S;
    engine.clock().setTimeScale(0.5f);  // 10 s of game time are 1000 frames
    tap(Key::S);
    ASSERT_EQ(crates().size(), 1u);
    // The reference turns false once the copy is destroyed, where a plain pointer would dangle.
    platform::Ref<platform::SceneObject> copy = *crates().front();
    // At half speed a frame is 0.01 s of game time, so the checks fall near 9.9 s and 10.1 s,
    // leaving about ten frames of slack on either side.
    frames(990);
    EXPECT_TRUE(copy);
    frames(20);
    EXPECT_FALSE(copy);
}

// An empty spawn point makes the press do nothing, rather than spawn at the origin.
TEST_F(SpawnTest, WithoutASpawnPointNothingIsSpawned) {
    spawner->spawnKey = Key::Space;
    spawner->spawnPoint = {};
    tap(Key::Space);
    EXPECT_TRUE(crates().empty());
}

}  // namespace
}  // namespace gameplay::testing
