#include "platform/animation/AnimationSystem.h"

#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"

namespace platform {

void AnimationSystem::advance(float seconds, float unscaledSeconds) {
    // Held references: an animated active flag may wake behaviours that add or destroy
    // controllers.
    for (const auto& controller : controllers_.live()) {
        if (controller->isDestroyed() || !controller->object().activeInHierarchy()) continue;
        const bool unscaled = controller->updateMode() == AnimationUpdateMode::UnscaledTime;
        controller->advance(unscaled ? unscaledSeconds : seconds);
    }
}

void AnimationSystem::add(AnimationController& controller) {
    controllers_.add(controller);
}

void AnimationSystem::remove(const AnimationController& controller) {
    controllers_.remove(controller);
}

}  // namespace platform
