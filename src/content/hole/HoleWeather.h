// The hole's weather: the three skies ("SunnySky", "CloudySky", "RainySky") and the three weather
// icons on the ball controller, which WeatherSelection applies from the stored weather; and the
// hole's rain effect "Rain", built inactive for WeatherSelection to switch on in rainy weather.
//
// The rain is the courses' rain effect (RainEffect.h: drops, mist, gusting wind, the rain and
// wind loops) with splashes, its drops drawn as streaks: they end where they hit the ground and
// splash there (RainCollision on "RainFall", bursts on "RainExplosion"). It follows the hole's
// main camera and, once the ball is in the cup, the chosen golfer's orbit camera.
#pragma once

#include <cstdint>

#include "content/hole/HoleInterface.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

class BallControl;

namespace content {

struct HoleObjects;

// The layers the drops hit: the default layer, which the ground is on.
inline constexpr uint32_t kRainCollisionLayers = 1u << 0;

// The weather icons of the sprite library.
WeatherSprites holeWeatherSprites();
// Gives the controller the three skies and the three icons.
void dressWeather(BallControl& controller, const WeatherSprites& sprites);

// Draws a rain effect's falling drops (its RainFall emitter) as streaks along their movement, as
// falling rain is seen, rather than as dots.
void streakRainDrops(platform::SceneObject& rain);

// Builds the rain effect inside the caller's build batch, following the hole's main camera and
// its orbit rigs (golfer order).
platform::SceneObject& buildHoleRain(platform::Engine& engine, const HoleObjects& hole);

}  // namespace content
