// A camera body that slides along z with the ball's forward speed, whatever the ball does
// sideways or vertically, and zooms with the scroll wheel by a degree of field of view per frame.
// Its own object carries a rigid body and a camera.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

class CamControl : public platform::Behaviour {
  public:
    // The ball; it carries a rigid body.
    platform::Ref<platform::Node> ballobj;

    const char* kindName() const override { return "CamControl"; }
    void update() override;
};
