// Turns a camera around its parent pivot with the mouse and changes its distance behind the pivot
// with the scroll wheel, both eased in over a few frames. Left Shift freezes and restores mouse
// control; the camera still settles while frozen.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector3.h"

class CameraOrbit : public platform::Behaviour {
  public:
    // The camera: this behaviour's own node, taken once before the first frame.
    platform::Ref<platform::Node> _XForm_Camera;
    // The pivot that is turned: the camera's parent, taken once before the first frame.
    platform::Ref<platform::Node> _XForm_Parent;
    // x: accumulated yaw, y: accumulated pitch (kept in [0, 90]), in degrees; z is not read.
    platform::Vector3 _LocalRotation;
    // Wanted distance of the camera behind the pivot, in world units, kept in [1.5, 100].
    float _CameraDistance = 10;
    // Degrees per unit of mouse axis.
    float MouseSensitivity = 4;
    // Scroll zoom factor: one unit of scroll takes ScrollSensitvity x 0.3 of the distance off.
    float ScrollSensitvity = 2;
    // Rate of the pivot's rotation interpolation, per second.
    float OrbitDampening = 10;
    // Rate of the distance interpolation, per second.
    float ScrollDampening = 6;
    // When set, mouse and scroll input are ignored; the camera still settles.
    bool CameraDisabled = false;

    const char* kindName() const override { return "CameraOrbit"; }
    void start() override;
    void lateUpdate() override;

  private:
    void readInput();
};
