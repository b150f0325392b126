// A colour: red, green, blue and alpha as floats, 1 full (linear factors, not gamma corrected).
#pragma once

#include <cstdint>

#include "platform/core/math/MathUtil.h"

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0..255 channels.
    static constexpr Color fromBytes(uint8_t red, uint8_t green, uint8_t blue,
                                     uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // Channel by channel, t clamped to [0, 1].
    static constexpr Color lerp(Color from, Color to, float t) {
        t = clamp01(t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

}  // namespace platform
