// Circles a camera around the chosen golfer: every frame it looks at the golfer's node and then
// steps sideways along its own right axis, so the end-of-hole windows are seen over a slowly
// turning view. The hole enables it when the hole ends; it keeps turning at a time scale of 0.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

class CameraRotation : public platform::Behaviour {
  public:
    // One node per golfer: element 0 for the first golfer, element 1 for the second.
    std::vector<platform::Ref<platform::Node>> target;
    // Sideways step of the camera per frame, in world units; not scaled by frame time.
    float speed = 0;

    const char* kindName() const override { return "CameraRotation"; }
    void update() override;

    // The chosen golfer's node; null for a selection index other than 0 and 1, or an element the
    // scene left out.
    platform::Node* chosenTarget() const;
};
