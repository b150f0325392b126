// The engine's trace (`--trace FILE|-`): one event a line, to a file or standard output.
#pragma once

#include "content/app/Session.h"

namespace app {

Exit openTrace(Session& session);

}  // namespace app
