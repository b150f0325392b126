// A putter head: its constant force is off until the fire button goes down, and the head destroys
// itself at its first contact with another body.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/Collision.h"

class Putter : public platform::Behaviour {
  public:
    const char* kindName() const override { return "Putter"; }

    void start() override;
    void update() override;
    void onCollisionEnter(const platform::Collision& collision) override;
};
