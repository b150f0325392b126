#include "platform/particles/ParticleSystem.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/WindField.h"
#include "platform/particles/WindZone.h"

namespace platform {

void ParticleSystem::add(ParticleEmitter& emitter) {
    emitters_.add(emitter);
}

void ParticleSystem::remove(const ParticleEmitter& emitter) {
    emitters_.remove(emitter);
}

void ParticleSystem::add(WindZone& zone) {
    windZones_.add(zone);
}

void ParticleSystem::remove(const WindZone& zone) {
    windZones_.remove(zone);
}

void ParticleSystem::advance(float seconds, float /*unscaledSeconds*/) {
    time_ += seconds;
    // The winds are fixed before any particle moves, so every emitter feels the same wind.
    std::vector<WindField> winds;
    for (const auto& zone : windZones_.live()) {
        if (zone->active()) winds.push_back(zone->field(static_cast<float>(time_)));
    }
    // Held references: a collision message may create or destroy emitters.
    const auto emitters = emitters_.live();
    std::vector<ParticleEmitter*> advanced;
    advanced.reserve(emitters.size());
    for (const auto& emitter : emitters) {
        if (emitter->isDestroyed() || !emitter->object().activeInHierarchy()) continue;
        emitter->advance(seconds, winds);
        advanced.push_back(emitter.get());
    }
    for (ParticleEmitter* emitter : advanced) {
        if (!emitter->isDestroyed()) emitter->sendCollisionMessages();
    }
}

}  // namespace platform
