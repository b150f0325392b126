// Where the log lines go: a file, standard output ("-"), or the mode's default (headless:
// standard output; window: fairway.log beside the store; a benchmark: nowhere).
#pragma once

#include "content/app/Session.h"

namespace app {

Exit openLog(Session& session);

}  // namespace app
