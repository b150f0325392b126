// Scalar helpers shared by the whole engine: angle constants, clamping, interpolation, angle
// arithmetic in degrees and the critically damped spring. Angles are in degrees unless a name says
// radians. Every interpolation named lerp clamps its factor to [0, 1]; the Unclamped forms do not.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float degToRad = pi / 180.0f;
inline constexpr float radToDeg = 180.0f / pi;

constexpr float clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

// Where value lies between a and b as a factor in [0, 1]; 0 when a equals b.
constexpr float inverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : clamp01((value - a) / (b - a));
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Wraps t into [0, length); negative values wrap from the top (repeat(-1, 360) is 359).
inline float repeat(float t, float length) {
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes from 0 up to length and back down as t grows, with period 2 * length.
inline float pingPong(float t, float length) {
    const float wrapped = repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// Shortest signed turn from current to target, in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Interpolates angles the shorter way around: a + deltaAngle(a, b) * t with t clamped to [0, 1].
// The result is not wrapped, so lerpAngle(350, 10, 0.5) is 360.
inline float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

// Moves current towards target by at most maxDelta without overshooting.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// moveTowards for angles in degrees, turning the shorter way around.
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target that settles in about smoothTime seconds, moving at
// most maxSpeed units per second. velocity carries the spring's state between calls. Uses the
// usual polynomial approximation of exp(-omega * deltaTime) and never overshoots the target.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// True when a and b differ by less than a millionth of the larger magnitude (or a tiny absolute
// amount near zero): equality after float round-off.
inline bool approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-9f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace platform
