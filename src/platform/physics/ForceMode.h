// How RigidBody::addForce and addTorque read their vector.
#pragma once

namespace platform {

enum class ForceMode {
    // Newtons (newton metres for a torque) acting during the next physics step only: the velocity
    // gained is force * step / mass.
    Force,
    // Metres per second squared acting during the next physics step, whatever the mass.
    Acceleration,
    // Newton seconds: the velocity changes at once by impulse / mass.
    Impulse,
    // Metres per second (radians per second for a torque): the velocity changes at once by it.
    VelocityChange,
};

}  // namespace platform
