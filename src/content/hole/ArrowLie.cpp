#include "content/hole/ArrowLie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Ray.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

using platform::Quaternion;
using platform::Vector3;

namespace {

// How far above the arrow the ground probes start and how far down they reach, metres.
constexpr float kProbeAbove = 30;
constexpr float kProbeReach = 60;
// Changes of the pointer box smaller than this are left alone, metres.
constexpr float kGripTolerance = 0.002f;

}  // namespace

bool ArrowLie::groundUnder(float x, float z, float fromHeight, float& height) const {
    const platform::Engine* engine = platform::Engine::current();
    const platform::PhysicsWorld* world =
        engine ? engine->service<platform::PhysicsWorld>() : nullptr;
    if (!world) return false;
    const platform::SceneObject* skipped = ball.get();
    for (const platform::RaycastHit& hit :
         world->raycastAll(platform::Ray{{x, fromHeight, z}, Vector3{0, -1, 0}}, kProbeReach)) {
        // The ground is what does not move: not the ball, nor anything else with a body.
        if (!hit.collider || hit.rigidBody || &hit.collider->object() == skipped) continue;
        height = hit.point.y;
        return true;
    }
    return false;
}

void ArrowLie::lay() {
    platform::SceneObject* drawn = picture.get();
    if (!drawn) return;
    const platform::Node& arrow = node();
    const Vector3 tail = arrow.position();
    // The ground under a still arrow stays as it was: it is felt again only once the arrow has
    // moved or turned (which also spares the physics its queries while something else moves).
    if (laid_ && tail == laidAt_ && arrow.rotation() == laidTurn_) return;
    laid_ = true;
    laidAt_ = tail;
    laidTurn_ = arrow.rotation();
    const float yaw = arrow.eulerAngles().y * platform::degToRad;
    const Vector3 along{std::sin(yaw), 0, std::cos(yaw)};
    const Vector3 across{std::cos(yaw), 0, -std::sin(yaw)};

    // The ground at three points along each of the two edges and the centre line.
    struct Probe {
        float along;
        float across;
        float ground;
    };
    Probe probes[9];
    int found = 0;
    for (float a : {0.0f, 0.5f, 1.0f}) {
        for (float s : {-0.5f, 0.0f, 0.5f}) {
            const Vector3 at = tail + along * (a * length) + across * (s * width);
            float ground = 0;
            if (groundUnder(at.x, at.z, tail.y + kProbeAbove, ground))
                probes[found++] = {a * length, s * width, ground};
        }
    }

    // The slopes along and across the arrow, from the mean heights at its two ends and its two
    // edges; then the lowest height at the tail that keeps every probe under the picture.
    float slopeAlong = 0;
    float slopeAcross = 0;
    float base = tail.y;
    if (found > 0) {
        auto meanWhere = [&](auto&& picked) {
            float sum = 0;
            int count = 0;
            for (int i = 0; i < found; ++i) {
                if (!picked(probes[i])) continue;
                sum += probes[i].ground;
                ++count;
            }
            return count > 0 ? std::optional<float>(sum / static_cast<float>(count)) : std::nullopt;
        };
        const auto atTail = meanWhere([](const Probe& p) { return p.along == 0; });
        const auto atTip = meanWhere([&](const Probe& p) { return p.along == length; });
        const auto onLeft = meanWhere([](const Probe& p) { return p.across < 0; });
        const auto onRight = meanWhere([](const Probe& p) { return p.across > 0; });
        if (atTail && atTip && length > 0) slopeAlong = (*atTip - *atTail) / length;
        if (onLeft && onRight && width > 0) slopeAcross = (*onRight - *onLeft) / width;
        base = -std::numeric_limits<float>::infinity();
        for (int i = 0; i < found; ++i) {
            const Probe& p = probes[i];
            base = std::max(base, p.ground - slopeAlong * p.along - slopeAcross * p.across);
        }
        base += clearance;
    }

    const Vector3 forward = (along + Vector3{0, slopeAlong, 0}).normalized();
    const Vector3 side = (across + Vector3{0, slopeAcross, 0}).normalized();
    const Vector3 up = Vector3::cross(forward, side).normalized();
    drawn->node().setPositionAndRotation({tail.x, base, tail.z},
                                         Quaternion::lookRotation(forward, up));
    fitGrip(pictureCorners());
}

ArrowLie::Corners ArrowLie::pictureCorners() const {
    Corners corners;
    const platform::SceneObject* drawn = picture.get();
    if (!drawn) return corners;
    const platform::Node& shape = drawn->node();
    const float half = width * 0.5f;
    corners.points[0] = shape.transformPoint({-half, 0, 0});
    corners.points[1] = shape.transformPoint({half, 0, 0});
    corners.points[2] = shape.transformPoint({-half, 0, length});
    corners.points[3] = shape.transformPoint({half, 0, length});
    return corners;
}

void ArrowLie::fitGrip(const Corners& corners) {
    auto* grip = object().getComponent<platform::BoxCollider>();
    if (!grip) return;
    // The box lies in the arrow's own axes: the picture's corners there, a little above and below.
    Vector3 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                std::numeric_limits<float>::infinity()};
    Vector3 high = low * -1.0f;
    const platform::Node& arrow = node();
    for (const Vector3& corner : corners.points) {
        for (float lift : {-gripThickness, gripThickness}) {
            const Vector3 local = arrow.inverseTransformPoint(corner + Vector3{0, lift, 0});
            low = {std::min(low.x, local.x), std::min(low.y, local.y), std::min(low.z, local.z)};
            high = {std::max(high.x, local.x), std::max(high.y, local.y),
                    std::max(high.z, local.z)};
        }
    }
    const Vector3 centre = (low + high) * 0.5f;
    const Vector3 size = high - low;
    if (Vector3::distance(centre, grip->center()) > kGripTolerance) grip->setCenter(centre);
    if (Vector3::distance(size, grip->size()) > kGripTolerance) grip->setSize(size);
}

}  // namespace content
