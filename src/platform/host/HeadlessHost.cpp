/*
 * Blocks until the loop ends, giving every frame the same length.
 */
#include "platform/host/HeadlessHost.h"

namespace platform {

int runHeadless(FrameLoop& loop, float frameSeconds) {
    while (loop.frame(frameSeconds)) {
    }
    return loop.exitStatus();
}

}  // namespace platform
