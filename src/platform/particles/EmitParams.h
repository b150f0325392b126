// Values for particles emitted by hand (bursts). A value left empty is made as the emitter makes
// it: position and direction from the shape, speed, lifetime, size and colour from the start
// values. Position and velocity are in the emitter's simulation space.
#pragma once

#include <optional>

#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"

namespace platform {

struct EmitParams {
    std::optional<Vector3> position{};
    std::optional<Vector3> velocity{};
    std::optional<float> startLifetime{};
    std::optional<float> startSize{};
    std::optional<Color> startColor{};
};

}  // namespace platform
