// The frames' pixels: the window's renderer, or an offscreen one for headless screenshots and
// benchmarks; and the writer of the last drawn frame.
#pragma once

#include "content/app/Session.h"

namespace app {

Exit attachRenderer(Session& session);

}  // namespace app
