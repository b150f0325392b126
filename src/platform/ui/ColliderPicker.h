// Picking colliders with the pointer: a ray from the main camera through a screen point, into the
// physics world. Without a main camera or a physics world nothing is picked.
#pragma once

#include <vector>

#include "platform/core/math/Vector2.h"

namespace platform {

class SceneObject;

// The object of the nearest collider under the screen point (triggers included) on a layer the
// main camera shows, or null.
SceneObject* colliderObjectAt(Vector2 screen);
// Whether the object carries an enabled collider.
bool hasCollider(const SceneObject& object);
// Screen points to try when pressing the object's colliders: the centre of each one's bounds
// first, then points halfway towards the projected corners; only points on the screen and in front
// of the main camera.
std::vector<Vector2> colliderScreenPoints(const SceneObject& object);

}  // namespace platform
