// A wind zone: a source of wind that pushes the particles of emitters whose external forces are on.
// The zone blows only while its scene object is active in the hierarchy; its forward axis is the
// wind's direction (directional mode) and its position the centre (spherical mode). Strengths are
// accelerations in metres per second squared, before the emitter's multiplier. The pulse makes the
// main strength swing by windPulseMagnitude times itself, windPulseFrequency times a second.
#pragma once

#include "platform/core/Component.h"
#include "platform/particles/WindField.h"

namespace platform {

class WindZone : public Component {
  public:
    const char* kindName() const override { return "WindZone"; }

    WindZoneMode mode() const { return mode_; }
    void setMode(WindZoneMode mode) { mode_ = mode; }
    float windMain() const { return windMain_; }
    void setWindMain(float strength) { windMain_ = strength; }
    float windTurbulence() const { return windTurbulence_; }
    void setWindTurbulence(float strength) { windTurbulence_ = strength; }
    float windPulseMagnitude() const { return windPulseMagnitude_; }
    void setWindPulseMagnitude(float magnitude) { windPulseMagnitude_ = magnitude; }
    float windPulseFrequency() const { return windPulseFrequency_; }
    void setWindPulseFrequency(float perSecond) { windPulseFrequency_ = perSecond; }
    // Metres; the reach of spherical wind.
    float radius() const { return radius_; }
    void setRadius(float metres) { radius_ = metres; }

    // The scene object is active in the hierarchy and the zone is not destroyed.
    bool active() const;
    // The wind at a moment of particle time (seconds).
    WindField field(float time) const;

  protected:
    void attached() override;
    void destroyed() override;

  private:
    WindZoneMode mode_ = WindZoneMode::Directional;
    float windMain_ = 1.0f;
    float windTurbulence_ = 1.0f;
    float windPulseMagnitude_ = 0.5f;
    float windPulseFrequency_ = 0.01f;
    float radius_ = 20.0f;
};

}  // namespace platform
