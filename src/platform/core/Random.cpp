#include "platform/core/Random.h"

namespace platform {

// Draws are computed from the raw 64-bit output rather than through the standard distributions,
// whose results differ between standard libraries; a replay must give the same numbers everywhere.
float Random::range(float min, float max) {
    double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
}

}  // namespace platform
