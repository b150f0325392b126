/*
 * Hashes the four lattice corners round a point into repeatable numbers and blends them, first
 * along x and then along z, into smooth noise.
 */
#include "content/courses/TerrainNoise.h"

#include <cmath>

namespace content {

namespace {

uint32_t mix(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

float lattice(int32_t column, int32_t row, uint32_t seed) {
    return hashUnit(column, row, seed) * 2.0f - 1.0f;
}

float ease(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float hashUnit(int32_t a, int32_t b, uint32_t seed) {
    const uint32_t hash = mix(static_cast<uint32_t>(a) * 0x9e3779b1U ^
                              mix(static_cast<uint32_t>(b) * 0x85ebca77U ^ seed));
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) /
    // 2^24 and 1 is not reached.
    return static_cast<float>(hash >> 8) / static_cast<float>(1u << 24);
}

float valueNoise(float x, float z, float scale, uint32_t seed) {
    const float gridX = x / scale;
    const float gridZ = z / scale;
    // floor, not a plain cast, keeps the fraction right below zero: gridX -0.25 gives column -1
    // and fraction 0.75.
    const float floorX = std::floor(gridX);
    const float floorZ = std::floor(gridZ);
    const auto column = static_cast<int32_t>(floorX);
    const auto row = static_cast<int32_t>(floorZ);
    const float across = ease(gridX - floorX);
    const float along = ease(gridZ - floorZ);
    const float near = lattice(column, row, seed) +
                       across * (lattice(column + 1, row, seed) - lattice(column, row, seed));
    const float far =
        lattice(column, row + 1, seed) +
        across * (lattice(column + 1, row + 1, seed) - lattice(column, row + 1, seed));
    return near + along * (far - near);
}

float relief(float x, float z, float scale, uint32_t seed) {
    // Dividing by 1.5, the sum of the weights 1 and 0.5, keeps the range; the shifted seed gives
    // the ripples their own lattice values.
    return (valueNoise(x, z, scale, seed) + 0.5f * valueNoise(x, z, scale / 3, seed + 101)) / 1.5f;
}

}  // namespace content
