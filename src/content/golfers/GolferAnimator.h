// The golfer's animation controller: its states, their clips and the triggers the hole fires.
//
//   Idle         standing at address, breathing (loops); the default state.
//   Swing        "isgolf" from Idle, the end-of-hole states or a swing: back, down through the
//                ball at kSwingContactTime, the finish, and back to Idle.
//   PuttStance   "isputter" from any state: the putter in hand, bending over it, two practice
//                strokes over the 5.5 s the shot controls stay hidden; then PuttAddress.
//   PuttAddress  bent over the putter, breathing (loops).
//   PuttStroke   "isgolf" from the putting states: a pendulum stroke through the ball at
//                kSwingContactTime, then PuttAddress again.
//   Cleared      "iscleared" from any state: arms up and two jumps, then holding arms up.
//   Failed       "isfailed" from any state: head down, shoulders slumped; it stays so.
//   Drowned      "isdrowned" from any state: hands on the head, then Idle.
#pragma once

#include "content/golfers/GolferPose.h"

namespace platform {
class AnimationController;
class SceneObject;
}  // namespace platform

namespace content {

inline constexpr const char* kIdleState = "Idle";
inline constexpr const char* kSwingState = "Swing";
inline constexpr const char* kPuttStanceState = "PuttStance";
inline constexpr const char* kPuttAddressState = "PuttAddress";
inline constexpr const char* kPuttStrokeState = "PuttStroke";
inline constexpr const char* kClearedState = "Cleared";
inline constexpr const char* kFailedState = "Failed";
inline constexpr const char* kDrownedState = "Drowned";

// Seconds from the swing trigger to the club meeting the ball: after the stroke sound is
// started (0.7 s after release) and before the ball is launched (1 s after).
inline constexpr float kSwingContactTime = 0.85f;

// Adds the controller to the golfer's root object.
platform::AnimationController& addGolferAnimator(platform::SceneObject& root,
                                                 const GolferSkeleton& skeleton);

// The cleared window's pose: a looping proud stance, played in unscaled time because the
// window opens with game time stopped.
platform::AnimationController& addClearedPoseAnimator(platform::SceneObject& root,
                                                      const GolferSkeleton& skeleton);

}  // namespace content
