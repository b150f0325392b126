/*
 * Brings the setup menu's display in line with the store on entry, then routes the tab, weather
 * and course buttons through three shared helpers: showPanel, chooseWeather and chooseCourse. The
 * helpers keep one panel, one weather marker and one course marker on show. The course pick also
 * sets the two isSelect flags, which LoadingScreen1 reads and clears once Next has started it.
 */
#include "menus/HomeButns.h"

#include <string>
#include <utility>

#include "ads/QuorbixSdk.h"
#include "common/EditorReference.h"
#include "common/StoreKeys.h"
#include "menus/CharacterSelections.h"
#include "menus/ClickSound.h"
#include "menus/LoadingScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"

namespace {

constexpr const char* kOwner = "HomeButns";

void setActive(const platform::Ref<platform::SceneObject>& object, bool active, const char* field) {
    if (auto* found = game::require(object, kOwner, field)) found->setActive(active);
}

void fire(const platform::Ref<platform::AnimationController>& controller, const char* trigger) {
    if (auto* found = game::require(controller, kOwner, "popupanim")) found->setTrigger(trigger);
}

}  // namespace

void HomeButns::start() {
    store::clearCourse();
    instance = sharedAs<HomeButns>();
    published = instance;
    isSelect_Golfcource_1 = true;
    setActive(characterobj, true, "characterobj");
    // The stored weather, shown and flagged but not written: a hole then shows the sky this menu
    // shows, and the cleared window labels the same weather. An unknown value plays sunny (the
    // hole keeps its sunny display for it).
    showWeather(store::weather().value_or(Weather::Sunny));
    setActive(select1, true, "select1");

    // This counter restarts at 0, while the stored hole number comes from the golfer choice, which
    // publishes itself in awake and so is there by now. Without it the stored number stays
    // unchanged.
    next_int = 0;
    if (auto* golfers =
            game::require(CharacterSelections::character, kOwner, "CharacterSelections.character"))
        store::setHoleNumber(golfers->next_int);

    // Marked as seen before the trigger fires, so a missing popup controller still uses up the
    // first visit.
    if (!store::welcomeSeen()) {
        store::markWelcomeSeen();
        fire(popupanim, "ispopup");
    }
}

void HomeButns::popupClose() {
    fire(popupanim, "ispopupclose");
}

// The panel to keep is recognised by the address of its Ref, so callers must pass the member
// itself: a copy would match no entry, and its panel would be hidden right after being shown.
void HomeButns::showPanel(const platform::Ref<platform::SceneObject>& shown,
                          const char* shownField) {
    setActive(shown, true, shownField);
    const std::pair<const platform::Ref<platform::SceneObject>*, const char*> panels[] = {
        {&characterobj, "characterobj"}, {&weatherobj, "weatherobj"}, {&golffobj, "golffobj"}};
    for (const auto& [panel, field] : panels) {
        if (panel != &shown) setActive(*panel, false, field);
    }
    menus::playClickSound(kOwner);
    QuorbixSdk::offerAdvert(kOwner);
}

void HomeButns::Select_Character() {
    showPanel(characterobj, "characterobj");
}

void HomeButns::Select_Weather() {
    showPanel(weatherobj, "weatherobj");
}

void HomeButns::Select_GolfCource() {
    showPanel(golffobj, "golffobj");
}

// All three flags come from one value, so at most one is true: Rainy gives false, true, false.
void HomeButns::showWeather(Weather weather) {
    issunny = weather == Weather::Sunny;
    israiny = weather == Weather::Rainy;
    iscloudy = weather == Weather::Cloudy;
    setActive(sunnyobj, issunny, "sunnyobj");
    setActive(rainyobj, israiny, "rainyobj");
    setActive(cloudyobj, iscloudy, "cloudyobj");
}

void HomeButns::chooseWeather(Weather weather) {
    store::setWeather(weather);
    showWeather(weather);
    menus::playClickSound(kOwner);
}

void HomeButns::Sunny() {
    chooseWeather(Weather::Sunny);
}

void HomeButns::Rainy() {
    chooseWeather(Weather::Rainy);
}

void HomeButns::Cloudy() {
    chooseWeather(Weather::Cloudy);
}

// Both flags of each pair are written every time. LoadingScreen1 tests the first course's flag
// first, and start sets it, so picking the second course must clear it or "Mode1" would load.
void HomeButns::chooseCourse(bool first) {
    // The chosen course's entry is written first, then the other's.
    store::setCourse(first ? store::Course::PebbleBeach : store::Course::HighMeadows);
    isSelect_Golfcource_1 = first;
    isSelect_Golfcource_2 = !first;
    ispebbleBeach = first;
    ishighMeadows = !first;
    setActive(select1, first, "select1");
    setActive(select2, !first, "select2");
    platform::log(std::string(first ? "golf1 " : "golf2 ") +
                  platform::toText(first ? ispebbleBeach : ishighMeadows));
    menus::playClickSound(kOwner);
}

void HomeButns::Golfcource_1() {
    chooseCourse(true);
}

void HomeButns::Golfcource_2() {
    chooseCourse(false);
}

// The routine is started on the loading screen, not on this menu. With no loading screen nothing
// loads, yet the click still plays.
void HomeButns::Next() {
    if (auto* loading = game::require(LoadingScreen::instance, kOwner, "LoadingScreen.instance"))
        loading->startRoutine(loading->LoadingScreen1());
    menus::playClickSound(kOwner);
}
