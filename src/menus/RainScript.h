// The rain effect of a 3D hole: after the common steps, every frame it places the rain emitter
// above and ahead of the view (a cone volume of drops turned with the main camera's yaw) and the
// mist emitter just above the main camera. With FollowCamera clear both emit from boxes where
// they stand.
//
// The live drops and mist travel with what they are placed by (the drops with the view, the mist
// with the main camera), so that it rains all around the view however it moves: a view that
// follows the ball up and down would otherwise leave its drops behind, and one cut to another
// place would stand in dry air until new drops had fallen to it. Moves within kCutDistance are
// swept (a drop carried into the ground lands there); longer ones put the particles there at
// once. Turning the view carries nothing: the drops fall where they fell.
#pragma once

#include <memory>
#include <optional>

#include "menus/BaseRainScript.h"
#include "platform/core/math/Vector3.h"
#include "platform/particles/ParticleEmitter.h"

class RainScript : public BaseRainScript {
  public:
    // Metres: a view that moves further in one frame was cut to another place. The chase camera
    // following the fastest ball moves about 1.2 m a frame at 60 frames a second.
    static constexpr float kCutDistance = 10.0f;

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
    // Carries the emitter's live particles by the move of what places it from `last` to `now`,
    // and remembers `now`.
    static void travel(platform::ParticleEmitter& emitter, std::optional<platform::Vector3>& last,
                       const platform::Vector3& now);

    // Where the view and the main camera were at the last placement; none before the first, and
    // after emitting from boxes.
    std::optional<platform::Vector3> lastView_;
    std::optional<platform::Vector3> lastCamera_;
};
