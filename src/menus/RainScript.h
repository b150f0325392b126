// The rain effect of a 3D hole: after the common steps, every frame it places the rain emitter
// above and ahead of the view (a cone volume of drops turned with the main camera's yaw) and the
// mist emitter just above the main camera. With FollowCamera clear both emit from boxes where
// they stand.
#pragma once

#include <memory>

#include "menus/BaseRainScript.h"

class RainScript : public BaseRainScript {
  public:
    RainScript() : BaseRainScript("RainScript") {}

    // The last 3D rain effect that started; the 2D form takes its end-of-hole cameras from it.
    static inline std::shared_ptr<RainScript> instance;

    float RainHeight = 25.0f;         // metres of the rain emitter above the view
    float RainForwardOffset = -7.0f;  // metres along the rain emitter's own forward axis
    float RainMistHeight = 3.0f;      // metres of the mist emitter above the main camera

    // The common set-up, then publishes `instance`.
    void start() override;
    // The common steps, then the placement.
    void update() override;

  private:
    void place();
};
