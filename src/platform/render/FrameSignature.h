// A fingerprint of everything a frame shows: the screen's size, each view's camera and clear, each
// mesh's place, mesh and materials, the lights, the sky, ambient light and fog, every live
// particle, and each interface element's place, clip, alpha and graphics (sprite, fill, colour,
// text). Two frames with the same signature look the same, so a host may keep the last one on the
// screen instead of drawing it again. The game clock counts only when a moving surface (water)
// is in view, since nothing else follows it.
#pragma once

#include <cstdint>

#include "platform/render/RenderBackend.h"

namespace platform {

uint64_t frameSignature(const RenderFrame& frame);

}  // namespace platform
