/*
 * Registers two animatable properties, each with a setter that writes the sampled value to the
 * target object's component. A setter adds the component it needs when the target has none.
 */
#include "platform/ui/UiAnimatedProperties.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace platform {

// The function-local static registers the property on the first call, and later calls return the
// same handle.
AnimatedPropertyHandle canvasGroupAlpha() {
    static const AnimatedPropertyHandle property =
        AnimatedProperty::add({"CanvasGroup.alpha", AnimationInterpolation::Linear,
                               [](SceneObject& target, const AnimationValue& value) {
                                   auto* group = target.getComponent<CanvasGroup>();
                                   if (!group) group = &target.addComponent<CanvasGroup>();
                                   group->setAlpha(value.x);
                               }});
    return property;
}

// Registered once in the same way; UiRect::of() supplies a default rectangle if needed.
AnimatedPropertyHandle anchoredPosition() {
    static const AnimatedPropertyHandle property =
        AnimatedProperty::add({"UiRect.anchoredPosition", AnimationInterpolation::Linear,
                               [](SceneObject& target, const AnimationValue& value) {
                                   UiRect::of(target).setAnchoredPosition(value.toVector2());
                               }});
    return property;
}

}  // namespace platform
