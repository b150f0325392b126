// Scene 2, "Course": the setup menu. Three tab buttons ("Select_Character", "Select_Weather",
// "Select_GolfCource") switch between the golfer panel (both golfers, a gold frame around the
// chosen one, "Select0" and "Select1"), the weather panel ("Sunny", "Rainy", "Cloudy" with their
// icons and markers) and the course panel ("Golfcource_1" Pebble Beach, "Golfcource_2" High
// Meadows, with their markers); "Next" loads the chosen course behind the loading panel and its
// progress bar; "SceneChange1" goes back to "Home"; the first visit shows a welcome pop-up closed
// by "popupClose". The scene's sound player and back key complete it.
#pragma once

#include "platform/core/Engine.h"

namespace content {

void buildCourseScene(platform::Engine& engine);

}  // namespace content
