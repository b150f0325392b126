// A start value of a particle (lifetime, speed, size): a constant when min equals max, otherwise a
// uniform draw between the two (both ends possible) from the engine's seeded random source.
#pragma once

#include "platform/core/Random.h"

namespace platform {

struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    static constexpr MinMax constant(float value) { return {value, value}; }
    constexpr bool isConstant() const { return min == max; }
    constexpr bool operator==(const MinMax&) const = default;
    constexpr MinMax operator*(float factor) const { return {min * factor, max * factor}; }

    // A constant takes no draw, so that changing a random value to a constant one does not shift
    // the draws of everything else.
    float draw(Random& random) const { return isConstant() ? min : random.range(min, max); }
};

}  // namespace platform
