#include "menus/WeatherSelection.h"

#include <iterator>
#include <string>

#include "common/EditorReference.h"
#include "gameplay/BallControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/RenderSettings.h"

namespace {

constexpr const char* kOwner = "WeatherSelection";

// One weather as the hole shows it ("Weather_set" 0 sunny, 1 rainy, 2 cloudy).
struct WeatherLook {
    const char* logBefore;  // null: no line
    bool raining;
    platform::MaterialHandle BallControl::*sky;
    const char* word;
    platform::SpriteHandle BallControl::*icon;
    const char* logAfter;
};

constexpr WeatherLook kLooks[] = {
    {nullptr, false, &BallControl::sunny_mat, "Sunny", &BallControl::sunnysprite, "sunny"},
    {"Trial", true, &BallControl::rainy_mat, "Rainy", &BallControl::rainysprite, "rainy"},
    {nullptr, false, &BallControl::cloudy_mat, "Cloudy", &BallControl::cloudysprite, "cloudy"},
};

void setText(const platform::Ref<platform::Text>& text, const std::string& value,
             const char* field) {
    if (auto* found = game::require(text, kOwner, field)) found->setText(value);
}

}  // namespace

void WeatherSelection::update() {
    applyWeather(platform::engine()->prefs().getInt("Weather_set", 0));
    applyCourse();
}

void WeatherSelection::applyWeather(int weather) {
    if (weather < 0 || weather >= static_cast<int>(std::size(kLooks))) return;
    const WeatherLook& look = kLooks[weather];
    if (look.logBefore) platform::log(look.logBefore);
    if (auto* rain = game::require(Raining_obj, kOwner, "Raining_obj"))
        rain->setActive(look.raining);
    if (auto* hole = game::require(BallControl::instance, kOwner, "BallControl.instance")) {
        platform::RenderSettings::setSkybox(hole->*look.sky);
        setText(hole->sunnycloudy_Text, look.word, "BallControl.sunnycloudy_Text");
        if (auto* icon =
                game::require(hole->sunnycloudy_img, kOwner, "BallControl.sunnycloudy_img"))
            icon->setSprite(hole->*look.icon);
    }
    platform::log(look.logAfter);
}

void WeatherSelection::applyCourse() {
    auto& prefs = platform::engine()->prefs();
    const char* course = nullptr;
    if (prefs.getInt("PebbleBeach", 0) == 1) {
        platform::log("Pebble");
        course = "Pebble Beach";
    } else if (prefs.getInt("HighMeadows", 0) == 1) {
        platform::log("Meadows");
        course = "High Meadows";
    }
    if (!course) return;
    if (auto* hole = game::require(BallControl::instance, kOwner, "BallControl.instance"))
        setText(hole->golfcource1_Text, course, "BallControl.golfcource1_Text");
}
