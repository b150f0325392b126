/*
 * Every frame the stored weather and course are read afresh and pushed into the scene, with no
 * state kept here between frames. The weather number picks a row of a table whose entries are
 * pointers to BallControl members, so one code path serves each weather. References are resolved
 * through game::require, and a null result skips just the step that needed it.
 */
#include "menus/WeatherSelection.h"

#include <iterator>
#include <string>

#include "common/EditorReference.h"
#include "common/StoreKeys.h"
#include "gameplay/BallControl.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"

namespace {

constexpr const char* kOwner = "WeatherSelection";

// One weather as the hole shows it, in the order of store::Weather.
struct WeatherLook {
    const char* logBefore;  // null: no line
    bool raining;
    platform::MaterialHandle BallControl::*sky;
    const char* word;
    platform::SpriteHandle BallControl::*icon;
    const char* logAfter;
};

// The row position is the weather's number, so the order must match store::Weather: 1 picks the
// "Rainy" row, the one that turns the rain on.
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
    // A stored value that is no weather changes nothing.
    if (const auto weather = store::weather()) applyWeather(static_cast<int>(*weather));
    applyCourse();
}

void WeatherSelection::applyWeather(int weather) {
    // With three rows, 0 to 2 pass and 3 returns before the scene is touched.
    if (weather < 0 || weather >= static_cast<int>(std::size(kLooks))) return;
    const WeatherLook& look = kLooks[weather];
    if (look.logBefore) platform::log(look.logBefore);
    if (auto* rain = game::require(Raining_obj, kOwner, "Raining_obj"))
        rain->setActive(look.raining);
    if (auto* hole = game::require(BallControl::instance, kOwner, "BallControl.instance")) {
        // The row holds a member pointer, so the material is read from the current ball
        // controller, not from the table.
        platform::RenderSettings::setSkybox(hole->*look.sky);
        setText(hole->sunnycloudy_Text, look.word, "BallControl.sunnycloudy_Text");
        if (auto* icon =
                game::require(hole->sunnycloudy_img, kOwner, "BallControl.sunnycloudy_img"))
            icon->setSprite(hole->*look.icon);
    }
    platform::log(look.logAfter);
}

void WeatherSelection::applyCourse() {
    const auto chosen = store::course();
    // Stays null unless a known course matches, which ends the method before the text is set.
    const char* course = nullptr;
    if (chosen == store::Course::PebbleBeach) {
        platform::log("Pebble");
        course = "Pebble Beach";
    } else if (chosen == store::Course::HighMeadows) {
        platform::log("Meadows");
        course = "High Meadows";
    }
    if (!course) return;
    if (auto* hole = game::require(BallControl::instance, kOwner, "BallControl.instance"))
        setText(hole->golfcource1_Text, course, "BallControl.golfcource1_Text");
}
