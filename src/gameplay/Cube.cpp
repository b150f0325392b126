// The flag marker: faces the flag once, then takes its yaw from each drag frame.
#include "gameplay/Cube.h"

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void Cube::start() {
    auto* target = game::require(flag, "Cube", "flag");
    if (!target) return;
    direction = target->position() - node().position();
    Rotation = platform::Quaternion::lookRotation(direction, platform::Vector3::up());
    node().setRotation(Rotation);
}

void Cube::onDrag(const platform::PointerEvent& /*event*/) {
    rot = platform::engine()->input().getAxis("Mouse X") * speed;
    node().setEulerAngles({0, rot, 0});
}
