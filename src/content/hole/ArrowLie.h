// Lays the aim arrow's picture on the ground under it, whatever the lie: every frame it feels the
// ground beneath the arrow (rays down at its tail, middle and tip, on both edges and the centre
// line), tilts the picture to the ground's slope along and across the arrow, and lifts it until
// every one of those points is `clearance` above the ground. The arrow's own node keeps the aim
// (its yaw, and its pitch towards the flag, which the ball takes): only the picture follows the
// ground. The arrow's pointer box is fitted around the picture, so what is seen can be dragged.
//
// It sits on the arrow's object, whose hidden frames (from the launch until the ball rests) give
// it no calls.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace content {

class ArrowLie : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject>
        picture;                                // the drawn arrow: a plane from its tail along +z
    platform::Ref<platform::SceneObject> ball;  // never taken for the ground
    float length = 3;                           // metres, tail to tip
    float width = 1;                            // metres
    float clearance = 0.03f;  // metres of air between the picture and the ground under it
    // The arrow's pointer box reaches this far above and below the picture, metres.
    float gripThickness = 0.1f;

    const char* kindName() const override { return "ArrowLie"; }
    void start() override { lay(); }
    void lateUpdate() override { lay(); }

    // Where the picture's corners are now, in world space: tail left, tail right, tip left, tip
    // right.
    struct Corners {
        platform::Vector3 points[4];
    };
    Corners pictureCorners() const;

  private:
    void lay();
    // The height of the ground under (x, z), if any lies within reach.
    bool groundUnder(float x, float z, float fromHeight, float& height) const;
    void fitGrip(const Corners& corners);
    bool laid_ = false;
    platform::Vector3 laidAt_;
    platform::Quaternion laidTurn_;
};

}  // namespace content
