// A hole's weather and course as the setup menu stored them, applied every frame: the rain effect
// on or off, the sky, and the heads-up display's weather word, weather icon and course name (the
// artwork and the texts belong to the hole's ball controller). A change in the store shows on the
// next frame; an unknown weather or no chosen course leaves what the hole showed at creation.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class WeatherSelection : public platform::Behaviour {
  public:
    // The scene's rain effect; active only in rainy weather.
    platform::Ref<platform::SceneObject> Raining_obj;

    void update() override;

  private:
    void applyWeather(int weather);
    void applyCourse();
};
