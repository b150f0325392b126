#include "platform/ui/ColliderPicker.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {

// Share of the way from the centre towards each projected corner of the bounds at which the
// fallback points lie: well inside the outline of most shapes.
constexpr float kTowardsCorner = 0.5f;

bool onScreen(Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Screen::width()) &&
           point.y <= static_cast<float>(Screen::height());
}

}  // namespace

SceneObject* colliderObjectAt(Vector2 screen) {
    Engine* engine = Engine::current();
    PhysicsWorld* world = engine ? engine->service<PhysicsWorld>() : nullptr;
    Camera* camera = Camera::main();
    if (!world || !camera) return nullptr;
    // The pointer picks what the camera shows: its layers, up to its far plane; triggers count,
    // as in common engines' pointer events on colliders.
    const Ray ray = camera->screenPointToRay(screen);
    auto hit =
        world->raycast(ray, camera->farClip() - camera->nearClip(), camera->cullingMask(), true);
    return hit && hit->collider ? &hit->collider->object() : nullptr;
}

bool hasCollider(const SceneObject& object) {
    for (const Collider* collider : object.getComponents<Collider>()) {
        if (collider->enabled()) return true;
    }
    return false;
}

std::vector<Vector2> colliderScreenPoints(const SceneObject& object) {
    std::vector<Vector2> points;
    Camera* camera = Camera::main();
    if (!camera) return points;
    for (const Collider* collider : object.getComponents<Collider>()) {
        if (!collider->enabled()) continue;
        const Bounds bounds = collider->bounds();
        const Vector3 centre = camera->worldToScreenPoint(bounds.center);
        if (centre.z <= 0) continue;  // behind the camera
        const Vector2 middle{centre.x, centre.y};
        if (onScreen(middle)) points.push_back(middle);
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 offset{corner & 1 ? bounds.extents.x : -bounds.extents.x,
                                 corner & 2 ? bounds.extents.y : -bounds.extents.y,
                                 corner & 4 ? bounds.extents.z : -bounds.extents.z};
            const Vector3 projected = camera->worldToScreenPoint(bounds.center + offset);
            if (projected.z <= 0) continue;
            const Vector2 point =
                middle + (Vector2{projected.x, projected.y} - middle) * kTowardsCorner;
            if (onScreen(point)) points.push_back(point);
        }
    }
    return points;
}

}  // namespace platform
