// Unit quaternion for rotations in the world's axes (x right, y up, z forward). a * b applies b
// first, then a; q * v rotates the vector v. Euler angles are (pitch about x, yaw about y, roll
// about z) in degrees, composed as yaw * pitch * roll: roll first, then pitch, then yaw. A positive
// yaw turns forward towards right, a positive pitch tilts forward downwards.
#pragma once

#include <cmath>

#include "platform/core/math/Vector3.h"

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // The rotation yaw(euler.y) * pitch(euler.x) * roll(euler.z), angles in degrees.
    static Quaternion fromEuler(Vector3 eulerDegrees);
    // Rotation of angleDegrees about axis (any length; a zero axis gives the identity).
    static Quaternion angleAxis(float angleDegrees, Vector3 axis);
    // The rotation whose forward axis points along forward and whose up axis is as close to up as
    // possible. A zero forward gives the identity; a forward parallel to up gives the shortest
    // turn of the forward axis onto it.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation turning the direction from onto the direction to.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);

    // The Euler angles (pitch, yaw, roll) of this rotation in degrees, each in [0, 360), so that
    // fromEuler(eulerAngles()) is this rotation. Pitch is read in [0, 90] or [270, 360). At a
    // pitch of +-90 degrees yaw and roll turn about the same axis; the roll is then read as 0.
    Vector3 eulerAngles() const;

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v (assumes a unit quaternion).
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Vector3::cross(axis, v) * 2.0f;
        return v + twice * w + Vector3::cross(axis, twice);
    }
    // Same rotation: q and -q are equal, and so are rotations less than about 0.16 degrees apart.
    constexpr bool operator==(Quaternion o) const {
        const float d = dot(*this, o);
        return d > 1.0f - 1e-6f || d < -1.0f + 1e-6f;
    }

    // The opposite rotation; for a non-unit quaternion the multiplicative inverse.
    constexpr Quaternion inverse() const {
        const float norm = dot(*this, *this);
        if (norm <= 0.0f) return identity();
        return {-x / norm, -y / norm, -z / norm, w / norm};
    }
    // This rotation scaled to unit length; a zero quaternion gives the identity.
    Quaternion normalized() const {
        const float size = std::sqrt(dot(*this, *this));
        if (size < 1e-6f) return identity();
        return {x / size, y / size, z / size, w / size};
    }

    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees, in [0, 180], of the rotation that takes a to b.
    static float angle(Quaternion a, Quaternion b);

    // Normalised linear interpolation with t clamped to [0, 1], the shorter way around (b's sign
    // is flipped when the two lie in opposite hemispheres). nlerp is the same operation.
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion nlerp(Quaternion a, Quaternion b, float t) { return lerp(a, b, t); }
    // Spherical interpolation at constant angular speed, the shorter way around; slerp clamps t to
    // [0, 1], slerpUnclamped extrapolates along the same great circle.
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegrees (never past to); a negative maximum turns away.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

}  // namespace platform
