// Scene 0, "Logo": the game's logo under a full-screen black cover that clears during the first
// second, stays clear until 3 s and closes again by 4 s, when "Home" loads (PreLoader); and the
// ad facade's object, which survives every scene change, so that the facade has started (and
// asked for its first adverts) long before the first ad break of the menus.
#pragma once

#include "platform/core/Engine.h"

namespace content {

void buildLogoScene(platform::Engine& engine);

}  // namespace content
