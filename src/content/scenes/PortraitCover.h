// The screen that asks the player to turn the phone (the PortraitScreen service): every scene
// makes sure the engine has the service, which makes this cover the first time the screen is
// upright.
#pragma once

#include "platform/core/Engine.h"

namespace content {

// Adds the service, unless the engine has it.
void ensurePortraitScreen(platform::Engine& engine);

}  // namespace content
