// Two-component float vector for user-interface positions and sizes (x right, y up, in canvas
// units). Equality allows for float round-off, like Vector3's.
#pragma once

#include <cmath>

#include "platform/core/math/MathUtil.h"

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }

    // Equal when less than 1e-5 apart.
    constexpr bool operator==(Vector2 other) const {
        const Vector2 difference = *this - other;
        return dot(difference, difference) < 1e-10f;
    }

    float length() const { return std::sqrt(dot(*this, *this)); }
    // Unit vector along this one; the zero vector stays zero.
    Vector2 normalized() const {
        const float size = length();
        return size > 1e-5f ? *this / size : zero();
    }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return (b - a).length(); }
    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
        return a + (b - a) * clamp01(t);
    }
};

}  // namespace platform
