#include "platform/ui/ColliderPicker.h"

// Picking needs the physics world's ray casts; until the world is built nothing is picked, and
// presses that miss the interface reach nothing.

namespace platform {

SceneObject* colliderObjectAt(Vector2 /*screen*/) {
    return nullptr;
}

bool hasCollider(const SceneObject& /*object*/) {
    return false;
}

std::vector<Vector2> colliderScreenPoints(const SceneObject& /*object*/) {
    return {};
}

}  // namespace platform
