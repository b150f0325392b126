// Scenes 3 and 4, "Mode1" (the first course, Pebble Beach) and "Mode2" (the second, High
// Meadows): the hole choice (Load_Level) over the course's ten hole templates, which builds the
// stored hole as the scene is made, the weather presentation (WeatherSelection), which switches
// the built hole's rain effect, and the back key, which pauses the hole. The hole template brings
// everything of the hole itself: its ground, ball, golfers, cameras, interface, sound player,
// artwork and rain.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Template.h"

namespace content {

// Holes on a course; a template for each, index 0 the first hole.
inline constexpr int kHolesPerCourse = 10;

// The ten hole templates of course 1 or 2.
std::vector<platform::Template> courseTemplates(int course);

void buildCourseHoleScene(platform::Engine& engine, int course);

}  // namespace content
