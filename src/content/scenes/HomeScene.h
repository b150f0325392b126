// Scene 1, "Home": the title menu. The title, the level-page button "SceneChange2" into the
// setup menu "Course", the row of round buttons (the sound button "TurnSound", "Instruction" and
// "Exit"), the exit question ("Yes", "No") and the how-to-play window ("CloseInstruct"), whose
// three menu parts hide while a pop-up is open; the scene's sound player, the back key and the
// background-music object, which survives every scene change from here on (a later visit's copy
// destroys itself).
#pragma once

#include "platform/core/Engine.h"

namespace content {

void buildHomeScene(platform::Engine& engine);

}  // namespace content
