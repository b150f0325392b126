// Small test scenes for the menus, in the game's build-list order: 0 "Logo" (a full-screen cover
// and the logo fade), 1 "Home" (the level-page buttons SceneChange1 and SceneChange2), 2 "Course"
// (the setup menu with its three panels, the golfer models, the first-visit popup and the loading
// panel) and 3 "Mode1", 4 "Mode2" (a course: the hole choice over ten hole templates, each the
// test hole under a marker object "HoleTemplate<i>", and the weather presentation with a rain
// object "Rain"). Every scene has the back key and a sound player whose clicks are traced; the
// ad facade is not part of any scene (tests add a surviving one when they need adverts).
//
// Every button is named after the method its click calls; the golfer buttons are Select0 and
// Select1.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/scenes/SceneManager.h"

namespace test_support {

// The index stored in each template's marker position: template i's marker stands at x = 10 i.
inline constexpr float kHoleTemplateSpacing = 10;

std::vector<platform::SceneDefinition> menuBuildList();

void buildLogoScene(platform::Engine& engine);
void buildHomeScene(platform::Engine& engine);
void buildSetupMenuScene(platform::Engine& engine);
void buildCourseScene(platform::Engine& engine);

}  // namespace test_support
