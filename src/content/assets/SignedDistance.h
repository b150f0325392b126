// Signed distances to simple shapes, in pixels: negative inside, zero on the edge, positive
// outside. Shapes combine with unite/intersect/subtract (exact outside for unions, a bound
// elsewhere) and smoothUnite for the soft joins of clouds. Points and sizes are in the canvas's
// pixel space (x right, y up). The drawing canvas turns a distance into anti-aliased coverage.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/math/Vector2.h"

namespace content::drawing {

using platform::Vector2;

inline float circle(Vector2 point, Vector2 centre, float radius) {
    return (point - centre).length() - radius;
}

// A box of the given half size with its corners rounded by `radius` (at most the smaller half).
inline float roundedBox(Vector2 point, Vector2 centre, Vector2 halfSize, float radius) {
    const Vector2 p = point - centre;
    const float qx = std::fabs(p.x) - halfSize.x + radius;
    const float qy = std::fabs(p.y) - halfSize.y + radius;
    const Vector2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
    return outside.length() + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A line from a to b with round ends, `radius` thick on each side (a capsule).
inline float capsule(Vector2 point, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = point - a;
    const Vector2 ba = b - a;
    const float along = std::clamp(Vector2::dot(pa, ba) / Vector2::dot(ba, ba), 0.0f, 1.0f);
    return (pa - ba * along).length() - radius;
}

// A closed polygon, its corners in order (either winding).
inline float polygon(Vector2 point, std::span<const Vector2> corners) {
    float nearest = Vector2::dot(point - corners[0], point - corners[0]);
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 edge = corners[j] - corners[i];
        const Vector2 w = point - corners[i];
        const float along =
            std::clamp(Vector2::dot(w, edge) / Vector2::dot(edge, edge), 0.0f, 1.0f);
        const Vector2 offset = w - edge * along;
        nearest = std::min(nearest, Vector2::dot(offset, offset));
        // Crossing count of a ray towards +x.
        const bool up = point.y >= corners[i].y;
        const bool down = point.y < corners[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        if ((up && down && left) || (!up && !down && !left)) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

// An arc of a ring: the ring of radius `radius` and half thickness `halfWidth` about `centre`,
// limited to the directions within `halfAngle` radians of `direction` (a unit vector), with
// round ends.
inline float arc(Vector2 point, Vector2 centre, float radius, float halfWidth, Vector2 direction,
                 float halfAngle) {
    const Vector2 p = point - centre;
    // Into the arc's frame: x along the direction's normal, y along the direction, mirrored.
    const Vector2 local{std::fabs(p.x * direction.y - p.y * direction.x),
                        p.x * direction.x + p.y * direction.y};
    const Vector2 end{std::sin(halfAngle), std::cos(halfAngle)};
    const bool withinAngle = end.y * local.x < end.x * local.y;
    const float distance =
        withinAngle ? std::fabs(local.length() - radius) : (local - end * radius).length();
    return distance - halfWidth;
}

// An ellipse with the given radii. Approximate (exact on the axes): good for soft shadows.
inline float ellipse(Vector2 point, Vector2 centre, Vector2 radii) {
    const Vector2 p = point - centre;
    const Vector2 scaled{p.x / radii.x, p.y / radii.y};
    return (scaled.length() - 1.0f) * std::min(radii.x, radii.y);
}

// The band of the given half width about a shape's edge: its outline.
inline float outline(float distance, float halfWidth) {
    return std::fabs(distance) - halfWidth;
}

// The point turned by `radians` about `centre` (counter-clockwise): evaluating a shape at the
// point turned by -a draws the shape turned by a.
inline Vector2 rotateAbout(Vector2 point, Vector2 centre, float radians) {
    const Vector2 p = point - centre;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return centre + Vector2{p.x * c - p.y * s, p.x * s + p.y * c};
}

inline float unite(float a, float b) {
    return std::min(a, b);
}
inline float intersect(float a, float b) {
    return std::max(a, b);
}
// The first shape with the second cut out of it.
inline float subtract(float shape, float cut) {
    return std::max(shape, -cut);
}
// A union whose joins are rounded over about `smoothness` pixels.
inline float smoothUnite(float a, float b, float smoothness) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / smoothness, 0.0f, 1.0f);
    return b + (a - b) * h - smoothness * h * (1.0f - h);
}

}  // namespace content::drawing
