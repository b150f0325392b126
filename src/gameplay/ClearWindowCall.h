// Sits on the hole-cleared window. The first time the window is shown (eight seconds after the
// ball drops into the cup) it asks the hole's ball controller to close the books on the hole.
#pragma once

#include "platform/core/Behaviour.h"

class ClearWindowCall : public platform::Behaviour {
  public:
    const char* kindName() const override { return "ClearWindowCall"; }

    // Calls BallControl::Level_Cleared when the ball is in the cup; nothing otherwise.
    void start() override;
};
