// The aim arrow: dragging it sideways turns it about its own up axis, and the ball follows it
// while it is dragged. The turn is held inside a band around the flag's direction whose width
// depends on the flag's compass yaw. The arrow faces the flag when the hole begins and again in
// its first frame after the ball controller shows it at a re-arm (the hand-over through
// BallControl::isarrowactive).
#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

class Rotateclub : public platform::Behaviour {
  public:
    // The aim arrow of the running hole; stays readable after its scene is gone.
    static inline std::shared_ptr<Rotateclub> instance;

    float rotX = 0;                      // "Mouse X" of the current drag frame
    float rotY = 0;                      // "Mouse Y" of the current drag frame
    platform::Ref<platform::Node> flag;  // editor: the flag the arrow points at
    platform::Vector3 direction;         // from the arrow to the flag
    platform::Quaternion Rotation;   // look rotation along `direction`; its yaw centres the band
    bool isarrowrotate = false;      // set in every drag frame, cleared when the pointer is let go
    float yrotV = 0;                 // read by no operation
    platform::Vector3 curRotationY;  // Euler angles (degrees) after the last drag frame
    float lookSmoothDamp = 0.1f;     // read by no operation
    platform::Ref<platform::SceneObject> golfball;  // editor: the ball; its constraints are lifted
    platform::Vector3 arrow_initial_pos;  // the arrow's world position when the hole began
    float speed = 0;  // editor: degrees of turn per unit of sideways pointer movement ("Mouse X")
    platform::Quaternion clampY;  // read by no operation
    float angleRotation = 0;      // degrees between playerRot and flag, every frame; read by none
    platform::Ref<platform::Node> playerRot;  // editor: used only for `angleRotation`
    float tempvar = 0;                        // read by no operation
    platform::Ref<platform::SceneObject> go;  // read by no operation
    float sensitivity = 10;                   // read by no operation
    float maxangle = 40;                      // read by no operation
    platform::Vector2 current_R;              // read by no operation

    // The band of arrow yaws allowed for a flag yaw `Y0` (degrees, 0 to 360).
    struct AimBand {
        const char* label;  // log label, ending with one blank
        float lower;        // the yaw is held between lower * Y0 ...
        float upper;        // ... and upper * Y0
        float logScale;     // the band's log line shows logScale * Y0
    };
    static AimBand bandFor(float flagYaw);

    const char* kindName() const override { return "Rotateclub"; }

    // Publishes the arrow, faces the flag and records the arrow's start position.
    void start() override;
    // The re-arm hand-over, then `angleRotation`.
    void update() override;
    void onPointerDown(const platform::PointerEvent& event) override;
    void onDrag(const platform::PointerEvent& event) override;
    void onPointerUp(const platform::PointerEvent& event) override;

  private:
    void aimAtFlag();
};
