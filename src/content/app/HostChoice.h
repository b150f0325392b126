// The host the frames run on: a window (in a browser, the page's canvas, always), or for a
// headless run that takes screenshots or benchmarks the drawing a hidden context on SDL's
// offscreen driver, or none at all. It comes first: without a display there is nothing else to
// set up.
#pragma once

#include "content/app/Session.h"

namespace app {

Exit openHost(Session& session);

}  // namespace app
