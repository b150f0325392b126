// Keeps the flag big enough to be seen from afar: the flag's object (pole and pennant) grows with
// its distance from the main camera, so that beyond `fullSizeWithin` metres it keeps about the
// size on screen it has there, up to `largest` times its own size. From the tee of a long hole
// it reads as a flag rather than a speck; on the green it is its own size.
#pragma once

#include "platform/core/Behaviour.h"

namespace content {

class FlagSight : public platform::Behaviour {
  public:
    float fullSizeWithin = 40;  // metres
    float largest = 8;

    const char* kindName() const override { return "FlagSight"; }
    void lateUpdate() override;
};

}  // namespace content
