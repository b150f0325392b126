// The two golfers, 0 "varlo" and 1 "denrik": low-poly figures made of primitives on a node
// skeleton, holding a driver (and a putter for the putting states), with the animation
// controller that the hole's triggers drive ("isgolf", "isputter", "iscleared", "isfailed",
// "isdrowned"; see GolferAnimator.h for the states). Figures are in metres, real size, standing
// at their root on the ground and facing +z; a right-handed golfer hits towards its left (-x)
// and addresses the ball at kDriverSpot in front of it.
#pragma once

#include <string>

#include "content/golfers/GolferAnimator.h"
#include "content/golfers/GolferClubs.h"
#include "platform/core/math/Vector3.h"

namespace content {

// "varlo" for 0, "denrik" for 1; any other index reads as 0.
const std::string& golferName(int index);

// Builds golfer `index` (any index but 1 builds golfer 0) under parent, or as a root object:
// its root object bears the golfer's name and carries the AnimationController, and it stands in
// the Idle state.
platform::SceneObject& buildGolfer(platform::Engine& engine, int index, platform::Node* parent);

// The golfer's figure for the hole-cleared window, named "varlo_LevelClear" or
// "denrik_LevelClear", built active, looping a proud pose in unscaled time. The window's
// content decides its place and scale.
platform::SceneObject& buildClearedPose(platform::Engine& engine, int index,
                                        platform::Node* parent);

// Where a golfer's standing point goes in the ball's axes so that, turned yawOffset degrees
// from the ball's heading (as the hole places it), it addresses the ball with the driver.
platform::Vector3 standingOffset(float yawOffsetDegrees);

}  // namespace content
