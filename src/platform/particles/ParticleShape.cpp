#include "platform/particles/ParticleShape.h"

#include <cmath>

#include "platform/core/math/Quaternion.h"

namespace platform {

namespace {

// A unit direction in the upper half (+z) of the sphere, or over the whole sphere, uniform by area.
Vector3 randomDirection(Random& random, bool upperHalfOnly) {
    const float z = random.range(upperHalfOnly ? 0.0f : -1.0f, 1.0f);
    const float around = random.range(0.0f, 2.0f * pi);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(around), ring * std::sin(around), z};
}

ParticleShape::Sample sampleCone(const ParticleShape& shape, Random& random, bool inVolume) {
    const float around = random.range(0.0f, 2.0f * pi);
    // The square root spreads the start points evenly over the base disc.
    const float fromAxis = std::sqrt(random.value());
    const float tilt = shape.angle * degToRad * fromAxis;
    const Vector3 spoke{std::cos(around), std::sin(around), 0.0f};
    ParticleShape::Sample sample;
    sample.position = spoke * (shape.radius * fromAxis);
    sample.direction = spoke * std::sin(tilt) + Vector3::forward() * std::cos(tilt);
    if (inVolume) sample.position += sample.direction * (shape.length * random.value());
    return sample;
}

}  // namespace

ParticleShape::Sample ParticleShape::sample(Random& random) const {
    if (!enabled) return {Vector3::zero(), Vector3::forward()};
    Sample raw;
    switch (type) {
        case ParticleShapeType::Box: {
            const float x = random.range(-0.5f, 0.5f);
            const float y = random.range(-0.5f, 0.5f);
            const float z = random.range(-0.5f, 0.5f);
            raw = {Vector3::scale({x, y, z}, boxSize), Vector3::forward()};
            break;
        }
        case ParticleShapeType::Cone:
        case ParticleShapeType::ConeVolume:
            raw = sampleCone(*this, random, type == ParticleShapeType::ConeVolume);
            break;
        case ParticleShapeType::Hemisphere:
        case ParticleShapeType::Sphere: {
            const Vector3 direction =
                randomDirection(random, type == ParticleShapeType::Hemisphere);
            // The cube root spreads the start points evenly through the volume.
            raw = {direction * (radius * std::cbrt(random.value())), direction};
            break;
        }
    }
    const Quaternion turn = Quaternion::fromEuler(rotation);
    return {position + turn * Vector3::scale(raw.position, scale), turn * raw.direction};
}

}  // namespace platform
