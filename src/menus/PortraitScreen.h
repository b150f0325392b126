// The game is laid out for a phone held sideways. While the screen is taller than it is wide (a
// phone turned upright, a window dragged narrow) this service covers everything with a screen that
// asks the player to turn the phone, and holds the game: the time scale goes to 0 and the sound
// pauses. Turned back, the cover goes and the time scale and the sound's pause are what they were
// before.
//
// It looks at the screen at the start of every frame, before any press is handed out, so that no
// press reaches the game under the cover. The cover is made the first time it is needed (a run
// that stays landscape makes no objects) and is kept across scene loads.
#pragma once

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Service.h"

class PortraitScreen : public platform::Service {
  public:
    // Makes the cover, full screen and above everything, and returns its root.
    using CoverBuilder = std::function<platform::SceneObject&(platform::Engine&)>;

    void setCoverBuilder(CoverBuilder build) { build_ = std::move(build); }
    void beginFrame() override;

    bool covering() const { return covering_; }
    // Whether the screen is upright now.
    static bool portrait();

  private:
    CoverBuilder build_;
    platform::Ref<platform::SceneObject> cover_;
    bool covering_ = false;
    float heldTimeScale_ = 1;
    bool heldSoundPause_ = false;
};
