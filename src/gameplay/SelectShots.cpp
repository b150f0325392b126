// The club panel: levels, the nine distances and the advert offer of the back button.
#include "gameplay/SelectShots.h"

void SelectShots::start() {}
void SelectShots::ShotActive() {}
void SelectShots::WoodClub_Active() {}
void SelectShots::IronClub_Active() {}
void SelectShots::Putter_Active() {}
void SelectShots::YD_228() {}
void SelectShots::YD_250() {}
void SelectShots::YD_274() {}
void SelectShots::YD_142() {}
void SelectShots::YD_170() {}
void SelectShots::YD_195() {}
void SelectShots::YD_5_5() {}
void SelectShots::YD_8_5() {}
void SelectShots::YD_13() {}
void SelectShots::Back() {}
void SelectShots::choose(const Distance&) {}
void SelectShots::openClub(bool SelectShots::*, platform::Ref<platform::SceneObject> SelectShots::*,
                           const char*) {}
