// Picking colliders with the pointer: a ray from the main camera through a screen point, into the
// physics world. Without a main camera or a physics world nothing is picked.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Vector2.h"

namespace platform {

class SceneObject;

// The object of the nearest collider under the screen point (triggers included), or null.
SceneObject* colliderObjectAt(Vector2 screen);
// Whether the object carries a collider.
bool hasCollider(const SceneObject& object);
// Screen points to try when pressing the object's collider: the centre of its bounds first, then
// points spread over the bounds' projection; empty when the main camera does not see it.
std::vector<Vector2> colliderScreenPoints(const SceneObject& object);

}  // namespace platform
