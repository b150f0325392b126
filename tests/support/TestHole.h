// Small test holes built through the course's own hole builder, with the whole hole interface.
//
// The test hole: a flat green 60 m wide and 120 m long, the tee 50 m behind its middle, the flag
// 40 m beyond it (out of reach of a full wood shot, so a shot rests on the green), a cup volume at
// the flag and a water volume to the right of the line.
//
// Two variants for the outcomes of a hole, on the same green: the putting hole puts the flag 3 m
// ahead of the tee, so a putt held for six frames rolls over the cup; the water hole lays water
// across the line from 4 m to 16 m ahead of the tee, so the same putt stops in it.
#pragma once

#include "content/hole/HoleScene.h"
#include "platform/core/Engine.h"

namespace test_support {

content::HoleLayout testHoleLayout();
content::HoleLayout puttingHoleLayout();
content::HoleLayout waterHoleLayout();

// Builds a hole into the engine (one build batch); the behaviours are created, none has started
// yet.
content::HoleObjects buildTestHole(platform::Engine& engine);
content::HoleObjects buildTestHole(platform::Engine& engine, const content::HoleLayout& layout);

}  // namespace test_support
