// The drawing part of an emitter: whether its particles are drawn, and with which material.
// The material is shared by handle; give the renderer a clone to change it for this emitter only.
#pragma once

#include "platform/render/Material.h"

namespace platform {

struct ParticleRenderer {
    bool enabled = true;
    MaterialHandle material;
};

}  // namespace platform
