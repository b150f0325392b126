// The game's scenes and the frame loop: the build list, the first scene (the logo's, or
// `--scene`), the loop with the script and its view of the controls and the frames' pixels. The
// loop, and the script's view of the log, exist before the first scene is built, so that `until`
// and `expect` see the lines written at its creation.
#pragma once

#include "content/app/Session.h"

namespace app {

Exit startLoop(Session& session);
// Builds the first scene; the last step before the frames run.
Exit loadFirstScene(Session& session);

}  // namespace app
