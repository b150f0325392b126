// The logo scene's fade: the full-screen cover clears during the first second of game time, stays
// clear until `minimumLogoTime` and closes again over the following second; once it is closed the
// title menu "Home" loads.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

class PreLoader : public platform::Behaviour {
  public:
    // The cover whose alpha makes the fade: the first canvas group found in the scene.
    platform::Ref<platform::CanvasGroup> fadeGroup;
    // Seconds of game time from which the scene may change; at least `minimumLogoTime`.
    float loadTime = 0;
    // Seconds the logo stays before the cover closes again.
    float minimumLogoTime = 3;

    void start() override;
    void update() override;

  private:
    // Sets the cover's alpha and returns the alpha it holds (clamped to 0..1); without a cover,
    // the clamped value, so that a logo scene without one still moves on.
    float setCover(double alpha);
};
