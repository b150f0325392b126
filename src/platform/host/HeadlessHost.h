// The headless host: no window and no sound device; frames of a fixed length back to back.
#pragma once

#include "platform/host/FrameLoop.h"

namespace platform {

// Runs frames until the loop says the run is over; returns the loop's exit status.
int runHeadless(FrameLoop& loop, float frameSeconds);

}  // namespace platform
