// The title menu's level-page buttons: each changes to the scene of the build index it passes.
#pragma once

#include "platform/core/Behaviour.h"

class levle_page : public platform::Behaviour {
  public:
    // Requests the load of the scene with build index `scene` (it takes effect after this
    // frame), stores the index (store::setSceneIndex), sets the time scale to 1 and plays the
    // click; the way to scene 1 is an ad break.
    void SceneChange(int scene);
    // Offers nothing yet.
    void MoreGames();
};
