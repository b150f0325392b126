// The first step: the command line, the engine's options and then the game's, `--help`, and the
// script to run.
#pragma once

#include <string>
#include <vector>

#include "content/app/Session.h"

namespace app {

Exit readCommandLine(Session& session, const std::vector<std::string>& arguments);

}  // namespace app
