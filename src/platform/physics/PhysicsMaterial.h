// Surface properties of a collider. Two touching colliders combine their friction and bounciness
// by the average of the two; rolling and spinning friction follow Bullet's rule (each side's
// rolling friction times the other side's friction, summed), so a ball rolls to a stop only when
// one of the two surfaces has rolling friction (or the body has angular drag).
#pragma once

namespace platform {

struct PhysicsMaterial {
    // Coulomb friction coefficient for sliding.
    float friction = 0.6f;
    // Resistance to rolling: the torque that opposes rolling, per unit of contact force, in metres.
    // Two surfaces combine as (rolling friction of one x friction of the other) summed both
    // ways; a solid ball then slows by about combined * g / (1.4 * radius) m/s every second.
    float rollingFriction = 0.0f;
    // Resistance to spinning about the contact normal, in metres like rollingFriction.
    float spinningFriction = 0.0f;
    // Restitution: 0 keeps nothing of the approach speed, 1 bounces back with all of it.
    float bounciness = 0.0f;

    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace platform
