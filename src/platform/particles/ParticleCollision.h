// The collision part of an emitter: particles that would pass through a collider of the 3D physics
// world on a layer in collidesWith during a frame stop at it, lose some lifetime and speed, and
// bounce off; every hit is recorded as a collision event and, once the frame's particles have
// moved, the behaviours on the emitter's scene object hear of each object that was hit.
#pragma once

#include <cstdint>

namespace platform {

struct ParticleCollision {
    bool enabled = false;
    // Layer mask of the colliders that particles hit (bit n: layer n).
    uint32_t collidesWith = 0xFFFFFFFFu;
    // Share of the speed along the surface normal kept, reversed, at a hit: 1 bounces fully,
    // 0 leaves the particle sliding along the surface.
    float bounce = 1.0f;
    // Share of the whole speed lost at a hit, in [0, 1].
    float dampen = 0.0f;
    // Share of the start lifetime lost at a hit; 1 ends the particle there.
    float lifetimeLoss = 0.0f;
    // Tell the behaviours on the emitter's object (onParticleCollision).
    bool sendCollisionMessages = true;
};

}  // namespace platform
