// The title menu's level-page buttons: each changes to the scene of the build index it passes;
// and the way back into a round that is under way.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class levle_page : public platform::Behaviour {
  public:
    // The title menu's play controls (optional): PLAY alone, and PLAY beside CONTINUE; the one
    // that fits shows before the first frame.
    platform::Ref<platform::SceneObject> newRound;
    platform::Ref<platform::SceneObject> resumeRound;

    void start() override;

    // Requests the load of the scene with build index `scene` (it takes effect after this
    // frame), stores the index (store::setSceneIndex), sets the time scale to 1 and plays the
    // click; the way to scene 1 is an ad break.
    void SceneChange(int scene);
    // Offers nothing yet.
    void MoreGames();
    // Goes straight to the next hole of the round under way: the stored course's scene, which
    // builds the stored hole with the stored golfer and weather. Nothing when no round is under
    // way.
    void Continue();

    // A round is under way from the first "Next" of a course to its last hole: the stored hole
    // number is that of a later hole of the course. Entering the setup menu stores the first.
    static bool roundInProgress();
};
