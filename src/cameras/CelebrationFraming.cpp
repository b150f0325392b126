#include "cameras/CelebrationFraming.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "cameras/CameraRotation.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

using platform::Vector3;

namespace {

// Air kept between the camera and an obstacle, metres; its line of sight may pass closer.
constexpr float kStandClear = 0.5f;
constexpr float kSightClear = 0.2f;
// How far in the camera comes at each try, metres.
constexpr float kStepIn = 0.5f;

const platform::PhysicsWorld* physicsWorld() {
    const platform::Engine* engine = platform::Engine::current();
    return engine ? engine->service<platform::PhysicsWorld>() : nullptr;
}

// The first thing that does not move along the ray within `reach`: the ground, a wall.
std::optional<platform::RaycastHit> firstStill(const platform::Ray& ray, float reach) {
    const platform::PhysicsWorld* world = physicsWorld();
    if (!world) return std::nullopt;
    for (const platform::RaycastHit& hit : world->raycastAll(ray, reach)) {
        if (hit.collider && !hit.rigidBody) return hit;
    }
    return std::nullopt;
}

std::optional<float> groundUnder(const Vector3& point) {
    constexpr float kAbove = 50;
    const auto hit = firstStill({point + Vector3{0, kAbove, 0}, Vector3{0, -1, 0}}, 2 * kAbove);
    if (!hit) return std::nullopt;
    return hit->point.y;
}

// Distance from `centre` to the segment from `from` to `to`.
float distanceToSegment(const Vector3& centre, const Vector3& from, const Vector3& to) {
    const Vector3 line = to - from;
    const float length = line.sqrLength();
    const float t =
        length > 0 ? std::clamp(Vector3::dot(centre - from, line) / length, 0.0f, 1.0f) : 0.0f;
    return Vector3::distance(centre, from + line * t);
}

}  // namespace

bool CelebrationFraming::clear(const Vector3& place, const Vector3& aim) const {
    for (const ClearSphere& sphere : obstacles) {
        if (Vector3::distance(place, sphere.centre) < sphere.radius + kStandClear) return false;
        if (distanceToSegment(sphere.centre, place, aim) < sphere.radius + kSightClear)
            return false;
    }
    const Vector3 sight = place - aim;
    const float length = sight.length();
    if (length <= 0) return true;
    return !firstStill({aim, sight * (1 / length)}, length);
}

void CelebrationFraming::lateUpdate() {
    const auto* circling = object().getComponent<CameraRotation>();
    if (!circling || !circling->enabled()) return;
    const platform::Node* golfer = circling->chosenTarget();
    if (!golfer) return;
    if (!hidden_) {
        hidden_ = true;
        for (const auto& hiddenObject : hiddenWhileCircling) {
            if (auto* shown = hiddenObject.get()) shown->setActive(false);
        }
    }

    platform::Node& camera = node();
    const Vector3 feet = golfer->position();
    const Vector3 aim = feet + Vector3{0, lookHeight, 0};
    Vector3 away = camera.position() - feet;
    away.y = 0;
    away = away.sqrLength() > 1e-6f ? away.normalized() : golfer->forward();
    away.y = 0;
    away = away.sqrLength() > 1e-6f ? away.normalized() : Vector3{0, 0, 1};

    // From the full distance inwards, the first place that is clear; the nearest one otherwise.
    Vector3 place;
    for (float radius = distance;; radius -= kStepIn) {
        radius = std::max(radius, nearest);
        place = feet + away * radius;
        place.y = std::max(groundUnder(place).value_or(feet.y), feet.y) + eyeHeight;
        if (radius <= nearest || clear(place, aim)) break;
    }
    camera.setPosition(place);
    camera.lookAt(aim);
}
