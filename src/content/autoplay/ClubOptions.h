// What a player knows about the club panel: the nine carry distances, which club's sub-panel holds
// each distance button, and how the shot's power answers the shot button. While the button is
// held the forward force climbs by kForcePerHeldFrame in every frame up to the distance's cap, and
// the lift takes the distance's value from the first held frame; the three putter distances have
// no lift, so their ball rolls. Forces are physics force units, applied for one physics step.
#pragma once

#include <array>

#include "gameplay/SelectShots.h"

namespace content {

struct ClubOption {
    const char* clubButton;       // opens the club's sub-panel
    bool SelectShots::*clubOpen;  // that sub-panel is open
    const char* distanceButton;   // chooses the distance
    bool SelectShots::*chosen;    // the distance is the chosen one
    float cap;                    // the forward force while the power bar fills goes no higher
    float lift;                   // the lift force while the power bar fills
    bool putter() const { return lift == 0; }
};

inline constexpr float kForcePerHeldFrame = 50;

inline constexpr std::array<ClubOption, 9> kClubOptions{{
    {"WoodClub_Active", &SelectShots::iswood, "YD_228", &SelectShots::is228, 1000, 600},
    {"WoodClub_Active", &SelectShots::iswood, "YD_250", &SelectShots::is250, 1200, 700},
    {"WoodClub_Active", &SelectShots::iswood, "YD_274", &SelectShots::is274, 2000, 800},
    {"IronClub_Active", &SelectShots::isiron, "YD_142", &SelectShots::is142, 800, 600},
    {"IronClub_Active", &SelectShots::isiron, "YD_170", &SelectShots::is170, 900, 700},
    {"IronClub_Active", &SelectShots::isiron, "YD_195", &SelectShots::is195, 1000, 800},
    {"Putter_Active", &SelectShots::isputter, "YD_5_5", &SelectShots::is5_5, 1200, 0},
    {"Putter_Active", &SelectShots::isputter, "YD_8_5", &SelectShots::is8_5, 1500, 0},
    {"Putter_Active", &SelectShots::isputter, "YD_13", &SelectShots::is13, 1800, 0},
}};

// The distance the panel shows as chosen; null when none is (a panel that has not started).
inline const ClubOption* chosenOption(const SelectShots& panel) {
    for (const ClubOption& option : kClubOptions) {
        if (panel.*option.chosen) return &option;
    }
    return nullptr;
}

}  // namespace content
