// What a player knows about the club panel: the nine carry distances, which club's sub-panel holds
// each distance button, and how the shot's power answers the shot button. While the button is
// held the forward force climbs by kForcePerHeldFrame in every frame up to the distance's cap, and
// the lift takes the distance's value from the first held frame; the three putter distances have
// no lift, so their ball rolls. Forces are physics force units, applied for one physics step.
#pragma once

#include <array>

#include "gameplay/SelectShots.h"
#include "gameplay/ShotDistances.h"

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

// The option of a club's sub-panel whose distance is row `row` of the force table.
constexpr ClubOption clubOption(const char* club, bool SelectShots::*open, const char* button,
                                size_t row) {
    const ShotDistance& distance = kShotDistances[row];
    return {club, open, button, distance.flag, distance.buildUpUpperBound, distance.buildUpLift};
}

inline constexpr std::array<ClubOption, 9> kClubOptions{
    clubOption("WoodClub_Active", &SelectShots::iswood, "YD_228", 0),
    clubOption("WoodClub_Active", &SelectShots::iswood, "YD_250", 1),
    clubOption("WoodClub_Active", &SelectShots::iswood, "YD_274", 2),
    clubOption("IronClub_Active", &SelectShots::isiron, "YD_142", 3),
    clubOption("IronClub_Active", &SelectShots::isiron, "YD_170", 4),
    clubOption("IronClub_Active", &SelectShots::isiron, "YD_195", 5),
    clubOption("Putter_Active", &SelectShots::isputter, "YD_5_5", 6),
    clubOption("Putter_Active", &SelectShots::isputter, "YD_8_5", 7),
    clubOption("Putter_Active", &SelectShots::isputter, "YD_13", 8),
};

// The distance the panel shows as chosen; null when none is (a panel that has not started).
inline const ClubOption* chosenOption(const SelectShots& panel) {
    for (const ClubOption& option : kClubOptions) {
        if (panel.*option.chosen) return &option;
    }
    return nullptr;
}

}  // namespace content
