// A camera that keeps a fixed offset from a target node, taken when it starts, and turns smoothly
// towards another scene object. Runs in the physics step, so it moves in step with the bodies it
// watches.
#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Camera.h"

class CameraFollow : public platform::Behaviour {
  public:
    // The last follow camera that started.
    static inline std::shared_ptr<CameraFollow> instance;

    // The node the camera keeps its offset to.
    platform::Ref<platform::Node> target;
    // Kept for the scenes that set it; nothing reads it.
    platform::Ref<platform::Node> mycam;
    // Rate of the position interpolation and of the turn, per second (the turn in radians).
    float smoothing = 5;
    // Kept for the scenes that set it; nothing reads it.
    platform::Ref<platform::Camera> cam;
    // Where the camera is heading this step.
    platform::Vector3 targetCamPos;
    // From the camera to towardstaget, after this step's move.
    platform::Vector3 camdirection;
    // What the camera turns to face.
    platform::Ref<platform::SceneObject> towardstaget;
    // Kept for the scenes that set it; nothing reads it.
    platform::Ref<platform::Node> golfBall;
    // Roll in degrees, clamped to [-10, 10] when applied.
    float tiltAngle = 0;
    // Camera position minus target position, taken once before the first frame.
    platform::Vector3 offset;

    const char* kindName() const override { return "CameraFollow"; }
    void start() override;
    void fixedUpdate() override;
};
