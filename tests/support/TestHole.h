// A small test hole: a flat green 60 m wide and 120 m long, the tee 50 m behind its middle, the
// flag 40 m beyond it (out of reach of a full wood shot, so a shot rests on the green), a cup
// volume at the flag and a water volume to the right of the line. Built through the course's own
// hole builder, with the whole hole interface.
#pragma once

#include "content/hole/HoleScene.h"
#include "platform/core/Engine.h"

namespace test_support {

content::HoleLayout testHoleLayout();

// Builds the test hole into the engine (one build batch); the behaviours are created, none has
// started yet.
content::HoleObjects buildTestHole(platform::Engine& engine);

}  // namespace test_support
