// The seeded random source behind every draw of the game, so that a run is repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t value) { engine_.seed(value); }

    // A float in [min, max] (both ends included, as game engines' range draws do).
    float range(float min, float max);
    // An integer in [min, max) (the upper end excluded); min when the range is empty.
    int range(int min, int max);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
