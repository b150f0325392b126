// The particle service: in the particle phase of every frame it advances each emitter on an active
// object by the scaled frame time, under the wind of every active wind zone, and then hands out the
// collision messages of that advance, emitter by emitter in the order they were made. Made on
// first use, when the first emitter or wind zone is attached.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Service.h"

namespace platform {

class ParticleEmitter;
class WindZone;

class ParticleSystem : public Service {
  public:
    void advance(float seconds, float unscaledSeconds) override;

    // Seconds of scaled time the particles have advanced; the clock of the winds' pulse and gusts.
    double time() const { return time_; }

    // Emitter and wind zone use: they register when attached and leave when destroyed.
    void add(ParticleEmitter& emitter);
    void remove(const ParticleEmitter& emitter);
    void add(WindZone& zone);
    void remove(const WindZone& zone);
    size_t emitterCount() const { return emitters_.size(); }
    size_t windZoneCount() const { return windZones_.size(); }

  private:
    ComponentRegistry<ParticleEmitter> emitters_;
    ComponentRegistry<WindZone> windZones_;
    double time_ = 0.0;
};

}  // namespace platform
