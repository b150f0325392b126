// What happens once the loop has ended, whatever host ran it: the failure's reason, the
// autoplay's score card, the monkey's report, the `--screenshot` of the last frame, and the release
// of the engine before the context its graphics objects live in. Answers the command's exit status.
#pragma once

#include "content/app/Session.h"

namespace app {

int finishRun(Session& session, int loopStatus);

}  // namespace app
