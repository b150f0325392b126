// A camera that keeps an editor-set offset from a target node and turns smoothly towards another
// scene object, once per frame.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"

class CamDirection : public platform::Behaviour {
  public:
    // From the camera to towardstaget, after this frame's move.
    platform::Vector3 camdirection;
    // Rate of the position interpolation and of the turn, per second (the turn in radians).
    float smoothing = 5;
    // What the camera turns to face.
    platform::Ref<platform::SceneObject> towardstaget;
    // Where the camera is heading this frame.
    platform::Vector3 targetCamPos;
    // The node the camera keeps its offset to.
    platform::Ref<platform::Node> target;
    // Camera position relative to target, in world axes.
    platform::Vector3 offset;

    const char* kindName() const override { return "CamDirection"; }
    void update() override;
};
