// Axes along which a rigid body may not move or about which it may not turn. Flags combine with
// |; FreezePosition, FreezeRotation and FreezeAll are the usual groups.
#pragma once

#include <cstdint>

namespace platform {

enum class RigidBodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidBodyConstraints operator~(RigidBodyConstraints a) {
    return static_cast<RigidBodyConstraints>(~static_cast<uint32_t>(a)) &
           RigidBodyConstraints::FreezeAll;
}
// Whether every flag of `flags` is set in `constraints`.
constexpr bool hasConstraint(RigidBodyConstraints constraints, RigidBodyConstraints flags) {
    return (constraints & flags) == flags;
}

}  // namespace platform
