// A marker that faces the flag when the hole begins and swings while dragged: its yaw becomes the
// drag's sideways movement of this frame times `speed` (set, not added), so a held but still
// pointer brings it back to yaw 0 and a release keeps the last yaw.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

class Cube : public platform::Behaviour {
  public:
    float rot = 0;                       // the yaw of the last drag frame, degrees
    float speed = 0;                     // editor: degrees of yaw per unit of "Mouse X"
    float rotX = 0;                      // read by no operation
    float roty = 0;                      // read by no operation
    platform::Ref<platform::Node> flag;  // editor: faced at the start
    platform::Vector3 direction;         // from the marker to the flag
    platform::Quaternion Rotation;       // look rotation along `direction`
    bool isarrowrotate = false;          // read by no operation
    int drag = 0;                        // read by no operation

    const char* kindName() const override { return "Cube"; }

    void start() override;
    void onDrag(const platform::PointerEvent& event) override;
};
