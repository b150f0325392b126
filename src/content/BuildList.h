// The game's scenes, in build-list order: 0 "Logo", 1 "Home", 2 "Course", 3 "Mode1", 4 "Mode2".
#pragma once

#include <vector>

#include "platform/scenes/SceneManager.h"

namespace content {

std::vector<platform::SceneDefinition> buildList();

}  // namespace content
