// Smooth, repeatable relief for the courses' ground: value noise on a square lattice, eased
// between the lattice points, from -1 to 1. The same seed and point always give the same value.
#pragma once

#include <cstdint>

namespace content {

// `scale` metres between lattice points.
float valueNoise(float x, float z, float scale, uint32_t seed);

// Two octaves: broad swells and, at a third of their size, smaller ripples at half the height.
float relief(float x, float z, float scale, uint32_t seed);

// A repeatable number in [0, 1) for an integer pair (scattering props).
float hashUnit(int32_t a, int32_t b, uint32_t seed);

}  // namespace content
