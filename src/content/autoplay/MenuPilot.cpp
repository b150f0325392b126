/*
 * Steers the menus by scene name, starting at most one tap per call. When Course becomes the
 * active scene, three steps are built from the requested choices; later calls work through golfer,
 * weather and course in that order, each step holding back the next until the menu's own state
 * confirms it. Then Next is tapped once. Call it only when no gesture is in progress, because a
 * new tap replaces the current one.
 */
#include "content/autoplay/MenuPilot.h"

#include <memory>

#include "menus/CharacterSelections.h"
#include "menus/HomeButns.h"
#include "platform/scenes/SceneManager.h"

namespace content {

namespace {

// The choice buttons of the setup menu and the tabs of their panels.
constexpr const char* kGolferTab = "Select_Character";
constexpr const char* kWeatherTab = "Select_Weather";
constexpr const char* kCourseTab = "Select_GolfCource";

std::string weatherButton(const std::string& weather) {
    if (weather == "rainy") return "Rainy";
    if (weather == "cloudy") return "Cloudy";
    return "Sunny";
}

// The setup menu's state, once its behaviours have started.
const HomeButns* menu() {
    // Null before the menu exists and after it is destroyed, so the weather and course checks then
    // count the choice as not made.
    const auto& menu = HomeButns::instance;
    return menu && !menu->isDestroyed() ? menu.get() : nullptr;
}

}  // namespace

void MenuPilot::enterSetupMenu(platform::Engine& engine) {
    visitStart_ = engine.clock().unscaledTime();
    golfer_ = {.tab = kGolferTab};
    // With no golfer requested, made stays empty and advance() ends the step without a tap.
    if (choices_.golfer) {
        const int golfer = *choices_.golfer;
        golfer_.button = "Select" + std::to_string(golfer);
        golfer_.made = [golfer] {
            const auto& choice = CharacterSelections::character;
            return choice && !choice->isDestroyed() && choice->selectionIndex == golfer;
        };
    }
    weather_ = {.tab = kWeatherTab};
    if (!choices_.weather.empty()) {
        weather_.button = weatherButton(choices_.weather);
        const std::string weather = choices_.weather;
        weather_.made = [weather] {
            const HomeButns* shown = menu();
            if (!shown) return false;
            return weather == "rainy"    ? shown->israiny
                   : weather == "cloudy" ? shown->iscloudy
                                         : shown->issunny;
        };
    }
    const bool second = choices_.course == 2;
    course_ = {.button = second ? "Golfcource_2" : "Golfcource_1", .tab = kCourseTab};
    course_.made = [second] {
        const HomeButns* shown = menu();
        return shown && (second ? shown->ishighMeadows : shown->ispebbleBeach);
    };
    nextPressed_ = false;
}

bool MenuPilot::advance(platform::Engine& engine, PointerGestures& gestures, Step& step) {
    // The clock runs for the whole visit, not per step: if the golfer is still not made after 10
    // seconds, weather and course are given up in the same call and Next is tried.
    if (step.done || !step.made || step.made() ||
        engine.clock().unscaledTime() - *visitStart_ > kPatience) {
        step.done = true;
        return false;
    }
    if (!gestures.tapOnce(engine, step.button)) gestures.tapOnce(engine, step.tab);
    // Waiting for the tab's panel (or an advert in front of it) counts as this step's turn.
    return true;
}

void MenuPilot::decide(platform::Engine& engine, PointerGestures& gestures) {
    const std::string& scene = engine.scenes().activeSceneName();
    // Must come before the steps run, since advance() reads the visitStart_ set here.
    if (scene != lastScene_) {
        lastScene_ = scene;
        if (scene == "Course") enterSetupMenu(engine);
    }
    if (scene == "Home") {
        // The how-to-play window may stand in front of the play button.
        if (!gestures.tapOnce(engine, "CloseInstruct")) gestures.tapOnce(engine, "SceneChange2");
        return;
    }
    if (scene != "Course" || nextPressed_) return;
    if (gestures.tapOnce(engine, "popupClose")) return;
    if (advance(engine, gestures, golfer_) || advance(engine, gestures, weather_) ||
        advance(engine, gestures, course_))
        return;
    // Set only once the tap is accepted, so a covered button is tried again on the next call.
    if (gestures.tapOnce(engine, "Next")) nextPressed_ = true;
}

}  // namespace content
