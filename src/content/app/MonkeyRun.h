// `--monkey SEED`: seeded random input on every scene, with the engine's checks and the game's
// (content/stress), until a fault ends the run; its report when the run ends.
#pragma once

#include "content/app/Session.h"

namespace app {

Exit startMonkey(Session& session);
// Reports the run; false when a check found a fault.
bool finishMonkey(Session& session);

}  // namespace app
