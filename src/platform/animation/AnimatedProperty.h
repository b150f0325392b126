// A property that an animation track drives: a name, how values between keyframes read, and how a
// value is written to the target scene object.
//
// Properties live in one registry by name, so that other modules (the user interface's rectangle
// position and canvas-group alpha, say) can add theirs without the animation module knowing
// their classes. The node properties and the active flag are registered from the start.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace platform {

class SceneObject;

// Up to four float channels: a number, a 2-vector or a 3-vector (Euler angles in degrees).
struct AnimationValue {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr AnimationValue() = default;
    constexpr AnimationValue(float number) : x(number) {}
    constexpr AnimationValue(Vector2 vector) : x(vector.x), y(vector.y) {}
    constexpr AnimationValue(Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    constexpr Vector2 toVector2() const { return {x, y}; }
    constexpr Vector3 toVector3() const { return {x, y, z}; }
    bool operator==(const AnimationValue&) const = default;

    // Channel by channel, t not clamped (the caller passes a factor within [0, 1]).
    static constexpr AnimationValue lerp(const AnimationValue& a, const AnimationValue& b,
                                         float t) {
        AnimationValue result;
        result.x = a.x + (b.x - a.x) * t;
        result.y = a.y + (b.y - a.y) * t;
        result.z = a.z + (b.z - a.z) * t;
        result.w = a.w + (b.w - a.w) * t;
        return result;
    }
};

// Linear interpolates between keyframes; Step holds each keyframe's value until the next one.
enum class AnimationInterpolation { Linear, Step };

struct AnimatedProperty {
    using Writer = std::function<void(SceneObject& target, const AnimationValue& value)>;

    std::string name;
    AnimationInterpolation interpolation = AnimationInterpolation::Linear;
    Writer write;
    // True when a write never changes which objects lie below the target's root (their names,
    // parents and existence): a clip then keeps the targets it found for the rest of one
    // sample. False unless a property says so; the node's transform properties do.
    bool keepsHierarchy = false;

    // Registers a property under its name (replacing one of the same name) and returns it.
    static std::shared_ptr<const AnimatedProperty> add(AnimatedProperty property);
    // The property of a name, or null.
    static std::shared_ptr<const AnimatedProperty> find(const std::string& name);

    // Built in: the node's local position, local Euler angles (degrees, interpolated channel by
    // channel) and local scale, which keep the hierarchy, and the object's active flag (stepped;
    // above 0.5 is active), which may wake behaviours that change it.
    static std::shared_ptr<const AnimatedProperty> localPosition();
    static std::shared_ptr<const AnimatedProperty> localEulerAngles();
    static std::shared_ptr<const AnimatedProperty> localScale();
    static std::shared_ptr<const AnimatedProperty> active();
};

using AnimatedPropertyHandle = std::shared_ptr<const AnimatedProperty>;

}  // namespace platform
