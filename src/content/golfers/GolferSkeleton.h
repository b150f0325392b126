// The golfer's node skeleton: the joints, their parents and names, and where each sits on its
// parent in the standing rest pose, scaled by a look's build. Paths are below the golfer's root
// object, as animation tracks address them ("Hips/Spine/Chest").
//
// The figure stands on its root at the ground, facing +z, with its left side towards -x: a
// right-handed golfer addressing a ball in front of it hits towards its left, -x.
#pragma once

#include <array>
#include <string>

#include "content/golfers/GolferLook.h"
#include "platform/core/math/Vector3.h"

namespace content {

enum class Joint {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    ShoulderLeft,
    UpperArmLeft,
    LowerArmLeft,
    HandLeft,
    ShoulderRight,
    UpperArmRight,
    LowerArmRight,
    HandRight,
    UpperLegLeft,
    LowerLegLeft,
    FootLeft,
    UpperLegRight,
    LowerLegRight,
    FootRight,
};
inline constexpr int kJointCount = 19;

// Sides of paired joints: 0 left, 1 right.
inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;

const char* jointName(Joint joint);
// The parent joint; the hips hang from the root and read as their own parent.
Joint jointParent(Joint joint);
std::string jointPath(Joint joint);
// The left joint given, or its right counterpart for side 1.
Joint sided(Joint leftJoint, int side);

// Below the right hand: the club holder and the two clubs, each with its head point.
std::string clubPath();
std::string driverPath();
std::string putterPath();
std::string driverHeadPath();
std::string putterHeadPath();

// Rest positions of the joints on their parents, metres.
struct GolferSkeleton {
    float stature = 1.0f;
    float breadth = 1.0f;
    std::array<platform::Vector3, kJointCount> rest{};
    // The butt of the club's grip, on the right hand; the hands close round the grip here.
    platform::Vector3 gripOnHand;
    // Lengths: thigh, shin, upper arm, forearm.
    float thigh = 0, shin = 0, upperArm = 0, forearm = 0;

    platform::Vector3 restOf(Joint joint) const { return rest[static_cast<size_t>(joint)]; }
    bool operator==(const GolferSkeleton&) const = default;
};

GolferSkeleton golferSkeleton(const GolferLook& look);

}  // namespace content
