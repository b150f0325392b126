// The back key: in the setup menu "Course" it returns to "Home"; in a course scene it asks the
// hole to pause (the hole decides whether it can); elsewhere it does nothing.
#pragma once

#include "platform/core/Behaviour.h"

class Escape : public platform::Behaviour {
  public:
    void update() override;
};
