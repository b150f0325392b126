// Turns a hole's plan and its course's style into a hole the builder can make: the ground's
// heights and grass on a 2 m grid, the tee and the cup on flattened ground, the water that
// encloses the land and fills the ponds (as trigger volumes whose ground plans are the wet area),
// a "camrot" volume over the green, and the props that stand on the rough.
//
// The land is the rough around the tee, the fairway's stretches and the green, less the plan's
// inlets; its shore is a cliff or a beach, and it stands at least half a metre over the water, so
// that a ball resting on it is never inside a water volume (whose tops are the ball's diameter
// over the water) while anything beyond the shore falls into one.
#pragma once

#include <string>
#include <vector>

#include "content/courses/GroundShaper.h"
#include "content/courses/HolePlan.h"
#include "content/courses/ShoreLine.h"
#include "content/hole/HoleScene.h"

namespace content {

struct Prop {
    PropKind kind = PropKind::Pine;
    platform::Vector3 position;  // on the ground
    float size = 1;              // scale of the kind's model
    float turn = 0;              // degrees about the vertical
};

// A pond's surface, drawn over its box at its level.
struct WaterSheet {
    PlanBox box;
    float level = 0;
};

struct DesignedHole {
    HoleLayout layout;
    std::vector<Prop> props;
    std::vector<WaterSheet> ponds;
    // The dry land's bounds; everything beyond is water.
    PlanBox land;
};

DesignedHole designHole(const HolePlan& plan, const CourseStyle& style, const std::string& name);

}  // namespace content
