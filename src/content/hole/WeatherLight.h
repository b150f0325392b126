// The hole's light under its weather, from the stored choice (store::weather) as the
// weather presentation reads it, every frame, so that a change in the store
// shows on the next one. A clear sky keeps the scene's sun and ambient light as they were when
// the hole started. Under cloud the sun is dimmer, bluer and casts faint soft shadows, and a grey
// sky light fills in; in rain the sun is dimmer still and casts none at all (strength 0, which
// lets the renderer skip its shadow pass), and a haze of the sky's horizon colour thickens with
// distance. An unknown weather leaves the light as the last known one set it.
//
// The sun is the scene's first directional light as the hole starts; with none, only the
// ambient light and the haze follow the weather.
#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace content {

// How one weather lights the hole, the sun's share of its clear-sky light.
struct WeatherLighting {
    float sunShare = 1;                                  // of the clear-sky intensity
    platform::Color sunTint = platform::Color::white();  // times the clear-sky colour
    float shadowStrength = 1;                            // 0 none, 1 full
    platform::Color ambient;                             // the sky's light from every side
    float hazeDensity = 0;                               // per metre, squared exponential; 0 none
};

// The looks of cloud and rain; a clear sky keeps the scene's own light.
inline constexpr WeatherLighting kCloudyLighting{.sunShare = 0.55f,
                                                 .sunTint = {0.90f, 0.94f, 1.0f, 1},
                                                 .shadowStrength = 0.35f,
                                                 .ambient = {0.33f, 0.35f, 0.38f, 1},
                                                 .hazeDensity = 0.0022f};
inline constexpr WeatherLighting kRainyLighting{.sunShare = 0.35f,
                                                .sunTint = {0.84f, 0.90f, 1.0f, 1},
                                                .shadowStrength = 0,
                                                .ambient = {0.32f, 0.34f, 0.38f, 1},
                                                .hazeDensity = 0.0045f};

class WeatherLight : public platform::Behaviour {
  public:
    // The sun it dims; found as the hole starts when not given.
    platform::Ref<platform::Light> sun;

    const char* kindName() const override { return "WeatherLight"; }
    void start() override;
    void update() override;

  private:
    // The clear-sky light, as the scene had it when the hole started.
    struct ClearSky {
        float intensity = 1;
        platform::Color color = platform::Color::white();
        platform::LightShadows shadows = platform::LightShadows::None;
        float shadowStrength = 1;
        platform::Color ambient;
        platform::FogSettings fog;
    };

    void applyClearSky() const;
    void apply(const WeatherLighting& look) const;

    std::optional<ClearSky> clear_;
};

}  // namespace content
