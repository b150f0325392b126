// Fits the golfer's two clubs to its hands: each club is made as long as the reach from the
// grip to its spot on the ground in its stance, at the lie angle that reach gives, and turned
// on the hand so that in that stance its sole rests flat on the spot with the toe pointing
// away from the golfer and the face towards the target (-x).
#pragma once

#include "content/golfers/GolferFigure.h"
#include "content/golfers/GolferPose.h"

namespace content {

// The middle of each club's sole at address, in the golfer's own axes: where the ball sits.
inline constexpr platform::Vector3 kDriverSpot{0, 0, 0.7f};
inline constexpr platform::Vector3 kPutterSpot{0, 0, 0.55f};

// Fits both clubs (putting the figure into each stance on the way) and leaves the figure in
// the address pose.
void fitClubs(platform::Engine& engine, const GolferFigure& figure, const GolferLook& look,
              const GolferSkeleton& skeleton);

}  // namespace content
