/*
 * Marks a press as fresh, so a release that finds the mark leaves the pointer held until the next
 * beginFrame, which must run before that frame's events are fed in.
 */
#include "platform/host/PointerFeed.h"

#include "platform/input/Input.h"

namespace platform {

void PointerFeed::beginFrame(Input& input) {
    pressedThisFrame_ = false;
    if (releaseDeferred_) {
        input.setPointerHeld(false);
        releaseDeferred_ = false;
    }
}

void PointerFeed::press(Input& input, Vector2 at) {
    input.movePointer(at);
    input.setPointerHeld(true);
    pressedThisFrame_ = true;
}

void PointerFeed::release(Input& input, Vector2 at) {
    input.movePointer(at);
    if (pressedThisFrame_) {
        releaseDeferred_ = true;
    } else {
        input.setPointerHeld(false);
    }
}

}  // namespace platform
