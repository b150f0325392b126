// The click of the menus' buttons: effect 2 of the running scene's sound player.
#pragma once

namespace menus {

// Plays the click through `Sound.instance`; with no sound player in the scene the step is
// skipped with one diagnostic line naming `owner`.
void playClickSound(const char* owner);

}  // namespace menus
