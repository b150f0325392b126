// The autoplay through the menus, as a player taps them: it waits out the logo, takes the
// level-page button into the setup menu ("SceneChange2", build index 2), closes the first-visit
// popup, picks the golfer, the weather and the course it was asked for (opening each panel by its
// tab when the choice is not on screen) and presses the next button, which loads the course.
// A choice counts as made once the menu's state shows it (a tap whose release lands on a popup that
// slid in meanwhile makes no choice); one that is not made within kPatience seconds is left as the
// menu has it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/autoplay/PointerGestures.h"
#include "platform/core/Engine.h"

namespace content {

struct MenuChoices {
    int course = 1;                            // 1 "Mode1" or 2 "Mode2"
    std::optional<int> golfer = std::nullopt;  // 0 or 1; the stored golfer when not given
    std::string weather = {};  // "sunny", "rainy", "cloudy"; the stored weather when empty
};

class MenuPilot {
  public:
    static constexpr float kPatience = 10;  // seconds of unscaled time

    explicit MenuPilot(MenuChoices choices) : choices_(std::move(choices)) {}

    // Picks the next gesture in the menu scene now loaded, if any.
    void decide(platform::Engine& engine, PointerGestures& gestures);

  private:
    struct Step {
        std::string button = {};          // the choice
        std::string tab = {};             // the tab that shows it
        std::function<bool()> made = {};  // the menu shows the choice; empty: nothing to choose
        bool done = false;
    };
    // Taps the step's button, or its tab when the button is not on screen; false once the step
    // is done or given up.
    bool advance(platform::Engine& engine, PointerGestures& gestures, Step& step);
    void enterSetupMenu(platform::Engine& engine);

    MenuChoices choices_;
    Step golfer_;
    Step weather_;
    Step course_;
    bool nextPressed_ = false;
    // The setup menu visit the steps belong to: the scene's load, counted by frames.
    std::optional<double> visitStart_;
    std::string lastScene_;
};

}  // namespace content
