// Where an emitter's particles start and which way they leave: a box, a cone (from its base circle,
// or from anywhere in its volume), a hemisphere or a sphere, placed in the emitter's frame by an
// offset, a rotation and a scale. Shapes open along their own +z axis.
#pragma once

#include "platform/core/Random.h"
#include "platform/core/math/Vector3.h"

namespace platform {

enum class ParticleShapeType { Box, Cone, ConeVolume, Hemisphere, Sphere };

struct ParticleShape {
    // A disabled shape emits every particle from the emitter's origin along its +z axis.
    bool enabled = true;
    ParticleShapeType type = ParticleShapeType::Cone;
    // Cone: half-angle of the opening in degrees at the rim of the base circle (directions tilt
    // with the distance from the axis), radius of the base circle, and for ConeVolume the length
    // along which particles may start. Hemisphere and sphere use the radius.
    float angle = 25.0f;
    float radius = 1.0f;
    float length = 5.0f;
    // Box: edge lengths; particles start anywhere inside and leave along +z.
    Vector3 boxSize{1.0f, 1.0f, 1.0f};
    // The shape's placement in the emitter's frame: offset, rotation (Euler degrees) and scale.
    Vector3 position{};
    Vector3 rotation{};
    Vector3 scale{1.0f, 1.0f, 1.0f};

    struct Sample {
        Vector3 position;
        // Unit length.
        Vector3 direction;
    };
    // A start point and direction in the emitter's frame. The number of draws depends only on the
    // shape's type, so a replay draws the same numbers.
    Sample sample(Random& random) const;
};

}  // namespace platform
