// What a pointer press, release or drag tells the control or collider that receives it.
// Positions are pixels of the 1280 x 720 reference screen, origin at the bottom left, y up.
#pragma once

#include "platform/core/math/Vector2.h"

namespace platform {

struct PointerEvent {
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    int pointerId = 0;
};

}  // namespace platform
