// Three-component float vector for world positions, directions and velocities. World axes: x right,
// y up, z forward (left-handed, as seen by a camera looking along +z). Angles are in degrees except
// where a parameter says radians. Equality allows for float round-off.
#pragma once

#include <cmath>

#include "platform/core/math/MathUtil.h"

namespace platform {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const {
        return {x / divisor, y / divisor, z / divisor};
    }
    friend constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }

    // Equal when less than 1e-5 apart.
    constexpr bool operator==(Vector3 o) const { return (*this - o).sqrLength() < 1e-10f; }

    constexpr float sqrLength() const { return dot(*this, *this); }
    float length() const { return std::sqrt(sqrLength()); }
    // Unit vector along this one; the zero vector (and anything shorter than 1e-5) gives zero.
    Vector3 normalized() const {
        const float size = length();
        return size > 1e-5f ? *this / size : zero();
    }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula: cross(right, up) is forward, cross(up, forward) is right.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b) { return (b - a).length(); }
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return a + (b - a) * t;
    }
    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
        return lerpUnclamped(a, b, clamp01(t));
    }
    // Component-wise product.
    static constexpr Vector3 scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    // Unsigned angle between two directions in degrees, in [0, 180]; 0 if either is zero.
    static float angle(Vector3 a, Vector3 b) {
        // atan2 keeps precision for nearly parallel vectors, where acos of the dot does not.
        return std::atan2(cross(a, b).length(), dot(a, b)) * radToDeg;
    }

    // Moves current towards target by at most maxDistanceDelta without overshooting.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 toTarget = target - current;
        const float remaining = toTarget.length();
        if (remaining <= maxDistanceDelta || remaining == 0.0f) return target;
        return current + toTarget / remaining * maxDistanceDelta;
    }

    // A unit vector perpendicular to v (any one; stable for a given v).
    static Vector3 perpendicular(Vector3 v) {
        const Vector3 candidate = cross(v, right());
        if (candidate.sqrLength() > 1e-6f * v.sqrLength()) return candidate.normalized();
        return cross(v, up()).normalized();
    }

    // Turns the direction of current towards that of target by at most maxRadiansDelta and moves
    // its length towards target's by at most maxMagnitudeDelta. A negative angle turns away, never
    // past the opposite direction. When either vector is zero only the length step applies, which
    // is then a plain moveTowards.
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta) {
        const float currentLength = current.length();
        const float targetLength = target.length();
        if (currentLength <= 1e-5f || targetLength <= 1e-5f) {
            return moveTowards(current, target, maxMagnitudeDelta);
        }
        const Vector3 from = current / currentLength;
        const Vector3 to = target / targetLength;
        const float between = std::atan2(cross(from, to).length(), dot(from, to));
        const float length = platform::moveTowards(currentLength, targetLength, maxMagnitudeDelta);
        if (between <= 1e-6f) return to * length;
        // The turn happens in the plane of from and to; when they are opposite any plane will do.
        Vector3 axis = cross(from, to);
        axis = axis.sqrLength() > 1e-12f ? axis.normalized() : perpendicular(from);
        const float turn = clamp(maxRadiansDelta, between - pi, between);
        // from is perpendicular to axis, so the rotation reduces to this sum.
        const Vector3 direction = from * std::cos(turn) + cross(axis, from) * std::sin(turn);
        return direction * length;
    }

    // The part of v along onNormal (which need not be unit length); zero for a zero normal.
    static constexpr Vector3 project(Vector3 v, Vector3 onNormal) {
        const float normalLengthSquared = onNormal.sqrLength();
        if (normalLengthSquared < 1e-12f) return zero();
        return onNormal * (dot(v, onNormal) / normalLengthSquared);
    }
    // The part of v in the plane through the origin with the given normal.
    static constexpr Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) {
        return v - project(v, planeNormal);
    }
};

}  // namespace platform
