// Test fixture: an engine with one emitter set up to be predictable (no shape spread, no gravity,
// still particles that live long, no emission of its own), and helpers to run frames.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"

namespace platform::fixtures {

constexpr float kFrame = 1.0f / 60.0f;

struct ParticleFixture {
    explicit ParticleFixture(uint64_t seed = 1)
        : engine(EngineSettings{.prefsPath = "", .seed = seed}) {}

    Engine engine;
    SceneObject& object = engine.createObject("Emitter");
    ParticleEmitter& emitter = quiet(object.addComponent<ParticleEmitter>());

    static ParticleEmitter& quiet(ParticleEmitter& made) {
        made.emission().enabled = false;
        made.shape().enabled = false;
        made.setStartSpeed(MinMax::constant(0.0f));
        made.setStartLifetime(MinMax::constant(100.0f));
        made.setSimulationSpace(SimulationSpace::World);
        return made;
    }
    ParticleEmitter& addEmitter(const std::string& name) {
        return quiet(engine.createObject(name).addComponent<ParticleEmitter>());
    }
    void frames(int count, float seconds = kFrame) {
        for (int index = 0; index < count; ++index)
            engine.tick(seconds);
    }
};

}  // namespace platform::fixtures
