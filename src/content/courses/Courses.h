// The game's two courses of ten holes: "Pebble Beach" (scene "Mode1"), links on a rocky coast
// with the sea cutting into them, and "High Meadows" (scene "Mode2"), rolling hills with ponds
// above a lake. Every hole has the par of the hole table, its own shape and hazards, and water
// beyond all of its edges.
#pragma once

#include <array>
#include <vector>

#include "content/courses/HoleDesigner.h"
#include "content/courses/HolePlan.h"
#include "platform/core/Template.h"

namespace content {

inline constexpr int kCourseHoleCount = 10;
// Par of holes 1 to 10, on both courses.
inline constexpr std::array<int, kCourseHoleCount> kCoursePars{3, 2, 3, 4, 2, 3, 3, 4, 2, 3};

// Course 1 or 2; any other number reads course 1.
const CourseStyle& courseStyle(int course);
// Hole 0 to 9 of the course; a number outside reads the nearest hole.
const HolePlan& courseHolePlan(int course, int hole);
DesignedHole designCourseHole(int course, int hole);

// The course scene's hole templates, index 0 the first hole: each builds its hole (ground,
// water, flag, ball, golfers, cameras, interface) and its props when instantiated, under a root
// object named after the template ("Course1Hole1" ...).
std::vector<platform::Template> courseHoleTemplates(int course);

// The plans of each course, hole 1 first.
const std::vector<HolePlan>& pebbleBeachHoles();
const std::vector<HolePlan>& highMeadowsHoles();
const CourseStyle& pebbleBeachStyle();
const CourseStyle& highMeadowsStyle();

}  // namespace content
