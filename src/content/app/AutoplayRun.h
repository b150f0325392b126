// `--autoplay`: a player program feeds the input instead of a script until the course ends, and
// its score card is printed when the run ends.
#pragma once

#include "content/app/Session.h"

namespace app {

Exit startAutoplay(Session& session);
// Prints the score card on standard output; false (with the reason on standard error) when the
// autoplay got stuck or gave the course up.
bool finishAutoplay(content::Autoplay& autoplay);

}  // namespace app
