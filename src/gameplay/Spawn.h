// A test spawner: each press of `spawnKey` throws a copy of `objectToSpawn` from `spawnPoint` with
// one random push (x and z from -1000 to 900, y from 500 to 1400 newtons, in steps of 100) and
// removes the copy 10 seconds of game time later. Without a key chosen it never spawns.
#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/input/Key.h"

class Spawn : public platform::Behaviour {
  public:
    platform::Template objectToSpawn;          // editor: copied; it carries a rigid body
    platform::Ref<platform::Node> spawnPoint;  // editor: where copies appear
    std::optional<platform::Key> spawnKey;     // editor: no key by default

    // Seconds of game time a copy lives.
    static constexpr float kLifetime = 10;

    const char* kindName() const override { return "Spawn"; }

    void update() override;
};
