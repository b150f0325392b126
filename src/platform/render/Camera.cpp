/*
 * Finds the main camera and turns world points into viewport fractions, screen pixels and rays,
 * and back. The projection matrix and the point conversions share halfExtent, so what is drawn and
 * what is picked agree. World and viewport are the two ends of the perspective arithmetic; the
 * screen conversions only add the pixel rectangle on top of them. Matrices and rectangles are
 * worked out afresh at each call from the node, the camera's settings and the current screen size,
 * so nothing has to be refreshed after a change.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/Renderer.h"

namespace platform {

// The strict comparison keeps the earlier camera on a tie: depths 0, 2, 2 give the second one.
Camera* Camera::main() {
    Engine* engine = Engine::current();
    Renderer* renderer = engine ? engine->service<Renderer>() : nullptr;
    if (!renderer) return nullptr;
    Camera* best = nullptr;
    for (Camera* camera : renderer->cameras()) {
        if (!camera->enabled() || !camera->object().activeInHierarchy()) continue;
        if (!camera->object().compareTag("MainCamera")) continue;
        if (!best || camera->depth() > best->depth()) best = camera;
    }
    return best;
}

// At 0 degrees the tangent in halfExtent would be zero and the conversions would divide by it;
// towards 180 it grows without bound.
void Camera::setFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f);
}

void Camera::setNearClip(float distance) {
    nearClip_ = std::max(distance, 0.00001f);
}

void Camera::setFarClip(float distance) {
    farClip_ = distance;
}

ViewportRect Camera::pixelRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

float Camera::aspect() const {
    const ViewportRect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// With near 0.3 and far 0.1, the far plane used is 0.3003; farClip() still reports 0.1.
Matrix4 Camera::projectionMatrix() const {
    const float near = nearClip_;
    // A far plane at or before the near one would divide by zero.
    const float far = std::max(farClip_, near * 1.001f);
    if (!orthographic_) return Matrix4::perspective(fieldOfView_, aspect(), near, far);
    const Vector2 half = halfExtent();
    return Matrix4::orthographic(-half.x, half.x, -half.y, half.y, near, far);
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Node& place = node();
    return Matrix4::rotation(place.rotation().inverse()) * Matrix4::translation(-place.position());
}

// The node's scale is left out here and in worldToCameraMatrix, which keeps the two inverse to
// each other.
Matrix4 Camera::cameraToWorldMatrix() const {
    const Node& place = node();
    return Matrix4::TRS(place.position(), place.rotation(), Vector3::one());
}

Vector2 Camera::halfExtent() const {
    const float halfHeight =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * degToRad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

// With a 90 degree field of view and aspect 1, a point 1 right and 2 ahead has half = 2 and lands
// at x = 0.5 + 0.5 * 1 / 2 = 0.75. Behind the camera the depth is negative and x and y come out
// mirrored, so callers must check the sign of z.
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Node& place = node();
    const Vector3 local = place.rotation().inverse() * (world - place.position());
    Vector2 half = halfExtent();
    if (!orthographic_) {
        // Points on the camera's plane have no projection; keep the sign and avoid 0 / 0.
        const float depth = std::fabs(local.z) < 1e-7f ? std::copysign(1e-7f, local.z) : local.z;
        half = half * depth;
    }
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = halfExtent();
    if (!orthographic_) half = half * viewport.z;
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y,
                        viewport.z};
    const Node& place = node();
    return place.position() + place.rotation() * local;
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const ViewportRect pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const ViewportRect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

// The perspective direction is the near plane point minus the camera's position, which needs the
// near distance above zero, as setNearClip ensures.
Ray Camera::viewportPointToRay(Vector2 viewport) const {
    const Vector3 origin = viewportToWorldPoint({viewport.x, viewport.y, nearClip_});
    const Vector3 direction =
        orthographic_ ? node().forward() : (origin - node().position()).normalized();
    return {origin, direction};
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    const Vector3 viewport = screenToViewportPoint({screen.x, screen.y, 0.0f});
    return viewportPointToRay({viewport.x, viewport.y});
}

void Camera::attached() {
    Renderer::enrol(*this);
}

void Camera::destroyed() {
    Renderer::withdraw(*this);
}

}  // namespace platform
