// The putter head: a constant force released by "Fire1", gone at the first contact.
#include "gameplay/Putter.h"

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConstantForce.h"

namespace {

constexpr const char* kOwner = "Putter";

// Looks the component up anew on each call. When the object has none, the miss is reported and
// null is returned, so both callers skip the switch and carry on.
platform::ConstantForce* pushOf(platform::SceneObject& object) {
    auto* push = object.getComponent<platform::ConstantForce>();
    if (!push) game::reportMissing(kOwner, "ConstantForce");
    return push;
}

}  // namespace

void Putter::start() {
    if (auto* push = pushOf(object())) push->setEnabled(false);
}

void Putter::update() {
    if (!platform::engine()->input().getButtonDown("Fire1")) return;
    if (auto* push = pushOf(object())) push->setEnabled(true);
}

void Putter::onCollisionEnter(const platform::Collision& collision) {
    // The collider may be null, so it is tested before its object is read; such a contact still
    // removes the head.
    const std::string other = collision.collider ? collision.collider->object().name() : "";
    platform::log("golf " + other);
    platform::engine()->destroy(object());
}
