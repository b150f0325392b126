// The engine, on the store and seed of the command line, with the simulated ad networks (by
// default paced in a window, immediate test adverts headless).
#pragma once

#include "content/app/Session.h"

namespace app {

Exit startEngine(Session& session);

}  // namespace app
