// Beside the power bar, while the shot button is held (and until the launch): how far a shot at
// the force of this moment would go on level ground, in yards, so that a player can learn the
// hold. A lofted shot says where it comes down ("carry 150 yd"), a putt how far it slides ("roll
// 6 yd"). A flight is worked out from the ball's own physics (its mass, drag and air drag, the
// physics step) and its pitch at the moment; a putt's slide from the chosen distance's label,
// which the putt at full force goes, and the square of the force.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace content {

class CarryReadout : public platform::Behaviour {
  public:
    platform::Ref<platform::Text> text;

    const char* kindName() const override { return "CarryReadout"; }
    void lateUpdate() override;

    // The text for a forward force and lift on the ball's current ground and pitch.
    static std::string describe(float metres, bool putt);

  private:
    float shownForce_ = -1;
    float shownLift_ = -1;
};

}  // namespace content
