// Everything before the frames run, as a list of named steps in their order. A host other than
// main()'s (a browser's, say) runs the same list, then the frames its own way, then finishRun.
#pragma once

#include <string>
#include <vector>

#include "content/app/Session.h"

namespace app {

Exit setUp(Session& session, const std::vector<std::string>& arguments);

}  // namespace app
