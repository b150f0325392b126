// Runs the frames on the desktop: in the window, as a benchmark (its report on standard output),
// or headless with the fixed frame length. Answers the loop's exit status. In a browser the page
// runs the frames, and its last one calls finishRun (main.cpp).
#pragma once

#include "content/app/Session.h"

namespace app {

int runFrames(Session& session);

}  // namespace app
