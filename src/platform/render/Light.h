// A light: a directional light (the sun: only its node's rotation counts, it shines along the
// node's forward axis) or a point light (only its position counts, it reaches range units), with a
// colour, an intensity and its shadows.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
  public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    // Reach of a point light, in world units.
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }
    LightShadows shadows() const { return shadows_; }
    void setShadows(LightShadows shadows) { shadows_ = shadows; }
    // 0 no darkening, 1 full.
    float shadowStrength() const { return shadowStrength_; }
    void setShadowStrength(float strength) { shadowStrength_ = strength; }

  protected:
    void attached() override;
    void destroyed() override;

  private:
    bool enabled_ = true;
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
};

}  // namespace platform
