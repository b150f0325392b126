// A canvas group: an alpha, an interactable flag and a raycast flag for a whole subtree of UI
// elements. Nested groups multiply their alphas; an element is interactable, and blocks presses,
// only if every group above it says so. A subtree with an effective alpha of 0 is invisible and
// takes no presses.
#pragma once

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/MathUtil.h"

namespace platform {

class CanvasGroup : public Component {
  public:
    const char* kindName() const override { return "CanvasGroup"; }

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void setAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    // Whether every group at or above the object lets its controls be used.
    static bool interactableAt(const SceneObject& object) {
        for (const Node* node = &object.node(); node; node = node->parent()) {
            for (const CanvasGroup* group : node->object().getComponents<CanvasGroup>()) {
                if (!group->interactable()) return false;
            }
        }
        return true;
    }

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
