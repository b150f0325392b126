// The nine carry distances of the club panel and the forces that make them: per distance, the
// forward force's bound and the lift in each phase of the power bar, and the distance's log line.
// While the bar fills the forward force climbs to the upper bound (a shot let go then carries the
// label's distance on level fairway: the woods and irons in the air, the putts sliding along the
// green); while it empties the force sinks to the lower bound and the irons lose some lift. The
// values are physics force units, applied for one physics step at launch.
#pragma once

#include <array>

#include "gameplay/SelectShots.h"

struct ShotDistance {
    bool SelectShots::*flag;
    float labelYards;  // the distance the button names
    float buildUpUpperBound;
    float buildUpLift;
    float fallOffLowerBound;
    float fallOffLift;
    const char* logLine;
    bool putt() const { return buildUpLift == 0; }
};

// Tested in this order; the first flag set decides.
inline constexpr std::array<ShotDistance, 9> kShotDistances{{
    {&SelectShots::is228, 228, 1160, 700, 810, 700, "228 "},
    {&SelectShots::is250, 250, 1290, 750, 860, 750, "250"},
    {&SelectShots::is274, 274, 1800, 720, 900, 720, "274"},
    {&SelectShots::is142, 142, 720, 540, 360, 270, "142"},
    {&SelectShots::is170, 170, 800, 620, 450, 360, "170"},
    {&SelectShots::is195, 195, 870, 700, 520, 440, "195"},
    {&SelectShots::is5_5, 5.5f, 1180, 0, 490, 0, "5_5"},
    {&SelectShots::is8_5, 8.5f, 1490, 0, 690, 0, "8_5"},
    {&SelectShots::is13, 13, 1860, 0, 830, 0, "13"},
}};

// The first distance whose flag the panel has set; null when none is.
inline const ShotDistance* chosenShotDistance(const SelectShots& panel) {
    for (const ShotDistance& row : kShotDistances) {
        if (panel.*row.flag) return &row;
    }
    return nullptr;
}
