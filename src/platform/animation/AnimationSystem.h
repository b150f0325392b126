// The animation service: advances every animation controller on an active object in the
// animation phase of the frame, by the scaled frame time or, for controllers in UnscaledTime
// mode, by the real one.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Service.h"

namespace platform {

class AnimationController;

class AnimationSystem : public Service {
  public:
    void advance(float seconds, float unscaledSeconds) override;

    // AnimationController use: controllers register when attached and leave when destroyed.
    void add(AnimationController& controller);
    void remove(const AnimationController& controller);
    size_t controllerCount() const { return controllers_.size(); }

  private:
    ComponentRegistry<AnimationController> controllers_;
};

}  // namespace platform
