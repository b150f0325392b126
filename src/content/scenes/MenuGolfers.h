// The setup menu's golfer stage: the two golfers standing side by side in front of the menu's
// camera, under the golfer choice (CharacterSelections, whose node's children are the golfers:
// "varlo" first, "denrik" second), with a marker frame around each figure on the golfer panel and
// a button under each, "Select0" and "Select1".
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

class CharacterSelections;

namespace content {

// The golfers' x positions in metres (the camera looks along +z from the middle), and the
// canvas x of the buttons and markers under them: the figures' places on the reference screen.
inline constexpr float kMenuGolferSpacing = 2.1f;
inline constexpr float kMenuGolferScreenX = 250;

// Builds the camera, the light, the stage and the figures into the scene, and the markers and
// buttons onto `golferPanel`.
CharacterSelections& buildMenuGolfers(platform::Engine& engine, platform::Node& golferPanel);

}  // namespace content
