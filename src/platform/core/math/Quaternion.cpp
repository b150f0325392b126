// Quaternion conversions (Euler angles, axis and angle, basis vectors) and spherical interpolation.
#include "platform/core/math/Quaternion.h"

namespace platform {
namespace {

// Angle in degrees wrapped into [0, 360); a tiny negative angle must not round up to 360.
float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose columns are the orthonormal axes right, up and forward.
Quaternion fromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Shepperd's method: divide by the largest of the four candidates for numerical stability.
    const float trace = right.x + up.y + forward.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    } else if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        q = {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    } else if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        q = {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    } else {
        const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
        q = {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::fromEuler(Vector3 eulerDegrees) {
    return angleAxis(eulerDegrees.y, Vector3::up()) * angleAxis(eulerDegrees.x, Vector3::right()) *
           angleAxis(eulerDegrees.z, Vector3::forward());
}

Quaternion Quaternion::angleAxis(float angleDegrees, Vector3 axis) {
    const Vector3 unitAxis = axis.normalized();
    if (unitAxis.sqrLength() == 0.0f) return identity();
    const float half = angleDegrees * degToRad * 0.5f;
    const Vector3 v = unitAxis * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 unitForward = forward.normalized();
    if (unitForward.sqrLength() == 0.0f) return identity();
    const Vector3 right = Vector3::cross(up, unitForward);
    if (right.sqrLength() < 1e-10f) return fromToRotation(Vector3::forward(), unitForward);
    const Vector3 unitRight = right.normalized();
    return fromBasis(unitRight, Vector3::cross(unitForward, unitRight), unitForward);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrLength() == 0.0f || b.sqrLength() == 0.0f) return identity();
    const float cosine = Vector3::dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to them.
        const Vector3 axis = Vector3::perpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-angle form: (cross, 1 + cos) is the rotation by the angle between them, unnormalised.
    const Vector3 axis = Vector3::cross(a, b);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Vector3 Quaternion::eulerAngles() const {
    // Images of the axes: for yaw * pitch * roll, forward = (sin yaw cos pitch, -sin pitch,
    // cos yaw cos pitch) and the y components of right and up are cos pitch (sin, cos) roll.
    const Vector3 forward = *this * Vector3::forward();
    const Vector3 right = *this * Vector3::right();
    const Vector3 up = *this * Vector3::up();
    const float cosPitch = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    const float pitch = std::atan2(-forward.y, cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosPitch > 1e-4f) {
        yaw = std::atan2(forward.x, forward.z);
        roll = std::atan2(right.y, up.y);
    } else {
        // Gimbal lock: only yaw -+ roll is defined. Read it all as yaw, from where right points.
        yaw = std::atan2(-right.z, right.x);
    }
    return {wrapDegrees(pitch * radToDeg), wrapDegrees(yaw * radToDeg),
            wrapDegrees(roll * radToDeg)};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The rotation from a to b; atan2 of its half-angle stays precise for nearly equal rotations.
    const Quaternion difference = a.inverse() * b;
    const float sine = Vector3{difference.x, difference.y, difference.z}.length();
    return 2.0f * std::atan2(sine, std::fabs(difference.w)) * radToDeg;
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    return slerpUnclamped(a, b, clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = dot(a, b);
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // Nearly equal rotations: the linear weights are exact enough and avoid dividing by ~0.
    if (cosine < 1.0f - 1e-6f) {
        const float theta = std::acos(cosine);
        const float sine = std::sin(theta);
        weightA = std::sin((1.0f - t) * theta) / sine;
        weightB = std::sin(t * theta) / sine;
    }
    return Quaternion{weightA * a.x + weightB * b.x, weightA * a.y + weightB * b.y,
                      weightA * a.z + weightB * b.z, weightA * a.w + weightB * b.w}
        .normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float between = angle(from, to);
    if (between == 0.0f) return to;
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / between));
}

}  // namespace platform
