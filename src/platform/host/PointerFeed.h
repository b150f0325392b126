// The one pointer as a host feeds it between two frames: presses, moves and releases of the mouse
// or of the finger that acts as the pointer. A press and its release within one frame would cancel
// out before the frame saw either, so such a release waits for the next frame: no tap is lost.
#pragma once

#include "platform/core/math/Vector2.h"

namespace platform {

class Input;

class PointerFeed {
  public:
    // Before gathering a frame's events: a release held over from the last frame goes through.
    void beginFrame(Input& input);
    void press(Input& input, Vector2 at);
    void release(Input& input, Vector2 at);

  private:
    bool pressedThisFrame_ = false;
    bool releaseDeferred_ = false;
};

}  // namespace platform
