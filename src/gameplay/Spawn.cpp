// The test spawner: a copy, one random push, removal after its lifetime.
#include "gameplay/Spawn.h"

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

namespace {
constexpr const char* kOwner = "Spawn";
// Newtons per drawn unit of the push.
constexpr float kPushStep = 100;
}  // namespace

void Spawn::update() {
    if (!objectToSpawn) {
        game::reportMissing(kOwner, "objectToSpawn");
        return;
    }
    auto* point = game::require(spawnPoint, kOwner, "spawnPoint");
    if (!point) return;
    platform::Engine& engine = *platform::engine();
    if (!spawnKey || !engine.input().getKeyDown(*spawnKey)) return;

    platform::SceneObject* copy =
        engine.instantiate(objectToSpawn, point->position(), platform::Quaternion::identity());
    if (!copy) return;
    // Drawn in this order whatever the copy carries, so a seed gives the same pushes.
    platform::Random& random = engine.random();
    const int x = random.range(-10, 10);
    const int y = random.range(5, 15);
    const int z = random.range(-10, 10);
    if (auto* body = copy->getComponent<platform::RigidBody>()) {
        body->addForce(
            platform::Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} *
                kPushStep,
            platform::ForceMode::Force);
    } else {
        game::reportMissing(kOwner, "objectToSpawn's RigidBody");
    }
    engine.destroy(*copy, kLifetime);
}
