/*
 * Turns the stored weather into sun, ambient light and fog settings. start() captures the scene's
 * light once as a baseline, and update() then writes a complete look each frame, computed from
 * that baseline and not from the light's current values. Ambient light and fog are global render
 * settings, so while a known weather is stored, values set elsewhere last only until the next
 * update.
 */
#include "content/hole/WeatherLight.h"

#include "common/StoreKeys.h"

#include "content/assets/Skies.h"
#include "platform/core/Engine.h"

namespace content {

namespace {

using platform::Color;
using platform::RenderSettings;

// The haze where the sky in place has no horizon colour: a rainy grey.
constexpr Color kHazeFallback = Color::fromBytes(130, 138, 148);

// Multiplies channel by channel and keeps the colour's own alpha: (1, 0.5, 0.5) under the cloudy
// tint (0.90, 0.94, 1) gives (0.90, 0.47, 0.5).
Color tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a};
}

}  // namespace

void WeatherLight::start() {
    if (!sun) {
        for (platform::Light* light : platform::engine()->findComponents<platform::Light>()) {
            if (light->type() == platform::LightType::Directional) {
                sun = *light;
                break;
            }
        }
    }
    ClearSky clear;
    if (platform::Light* light = sun.get()) {
        clear.intensity = light->intensity();
        clear.color = light->color();
        clear.shadows = light->shadows();
        clear.shadowStrength = light->shadowStrength();
    }
    clear.ambient = RenderSettings::ambientLight();
    clear.fog = RenderSettings::fog();
    // Set even when no sun was found, so that ambient light and haze still follow the weather;
    // while it is empty, both apply methods return without touching anything.
    clear_ = clear;
}

void WeatherLight::update() {
    // A stored value that is no weather changes nothing.
    const auto weather = store::weather();
    if (!weather) return;
    switch (*weather) {
        case store::Weather::Sunny:
            applyClearSky();
            break;
        case store::Weather::Rainy:
            apply(kRainyLighting);
            break;
        case store::Weather::Cloudy:
            apply(kCloudyLighting);
            break;
    }
}

void WeatherLight::applyClearSky() const {
    if (!clear_) return;
    if (platform::Light* light = sun.get()) {
        light->setIntensity(clear_->intensity);
        light->setColor(clear_->color);
        light->setShadows(clear_->shadows);
        light->setShadowStrength(clear_->shadowStrength);
    }
    RenderSettings::setAmbientLight(clear_->ambient);
    RenderSettings::setFog(clear_->fog);
}

void WeatherLight::apply(const WeatherLighting& look) const {
    if (!clear_) return;
    if (platform::Light* light = sun.get()) {
        // Scaling the captured intensity keeps repeated frames stable: 1.2 in rain stays 1.2 *
        // 0.35 = 0.42, where scaling the light's current value would fade it towards zero.
        light->setIntensity(clear_->intensity * look.sunShare);
        light->setColor(tinted(clear_->color, look.sunTint));
        // Light through cloud casts soft shadows, if any.
        light->setShadows(clear_->shadows == platform::LightShadows::None
                              ? platform::LightShadows::None
                              : platform::LightShadows::Soft);
        // Absolute, unlike the intensity: the captured strength plays no part here.
        light->setShadowStrength(look.shadowStrength);
    }
    RenderSettings::setAmbientLight(look.ambient);
    // The distance fades into the sky at the horizon.
    platform::FogSettings haze = clear_->fog;
    // With no haze density the captured fog goes back unchanged.
    if (look.hazeDensity > 0) {
        const platform::MaterialHandle sky = RenderSettings::skybox();
        haze.enabled = true;
        haze.mode = platform::FogMode::ExponentialSquared;
        haze.density = look.hazeDensity;
        haze.color = sky ? sky->getColor(kSkyHorizonColor, kHazeFallback) : kHazeFallback;
    }
    RenderSettings::setFog(haze);
}

}  // namespace content
