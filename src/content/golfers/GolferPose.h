// A pose of the golfer's skeleton, and clips made of poses at key times.
//
// Angles are the joints' local Euler angles in degrees (pitch about x, yaw about y, roll about
// z). For a limb hanging down, a negative pitch swings it forwards and a positive roll swings it
// towards +x, the golfer's right. Every clip keys every joint, the hips' and shoulders' places
// and which club is in hand, so a state switch (there is no blending) never leaves a joint where
// the previous clip put it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/golfers/GolferSkeleton.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/math/Vector3.h"

namespace platform {
class SceneObject;
}

namespace content {

struct LimbPose {
    platform::Vector3 upper;  // upper arm or thigh
    platform::Vector3 lower;  // forearm or shin
    platform::Vector3 end;    // hand or foot
};

struct GolferPose {
    // Metres on the standard figure (scaled by the golfer's stature) from the rest places.
    platform::Vector3 hipsOffset;
    std::array<platform::Vector3, 2> shoulderOffset{};  // left, right
    platform::Vector3 hips, spine, chest, neck, head;
    std::array<LimbPose, 2> arms{};  // left, right
    std::array<LimbPose, 2> legs{};  // left, right
    // The putter in hand rather than the driver.
    bool putter = false;

    // Sets the right limb to the left one mirrored across the body (yaw and roll flip sign).
    void mirrorArms();
    void mirrorLegs();
};

struct PoseKey {
    float time = 0;  // seconds from the clip's start
    GolferPose pose;
};

// A clip of the poses at their key times; its length is the last key's time.
platform::AnimationClipHandle makePoseClip(const std::string& name,
                                           const std::vector<PoseKey>& keys,
                                           const GolferSkeleton& skeleton, bool looping = false);
// Puts the golfer below root into a pose at once.
void applyPose(platform::SceneObject& root, const GolferPose& pose, const GolferSkeleton& skeleton);

}  // namespace content
