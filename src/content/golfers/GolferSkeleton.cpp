/*
 * One table indexed by joint gives the names and parents, and slash-separated paths are built by
 * climbing it from a joint to the hips. The club paths extend the right hand's path, so a renamed
 * or re-parented joint changes them too. Rest positions are worked out separately from a look's
 * stature and breadth, each as an offset from the parent in that same table, so a change of parent
 * needs a new offset as well.
 */
#include "content/golfers/GolferSkeleton.h"

namespace content {

using platform::Vector3;

namespace {

struct JointInfo {
    const char* name;
    Joint parent;
};

// Rows are looked up by the enum's value, so they must stay in the order of Joint. A swapped row
// would compile and give wrong names and parents.
constexpr std::array<JointInfo, kJointCount> kJoints{{
    {"Hips", Joint::Hips},
    {"Spine", Joint::Hips},
    {"Chest", Joint::Spine},
    {"Neck", Joint::Chest},
    {"Head", Joint::Neck},
    {"ShoulderLeft", Joint::Chest},
    {"UpperArmLeft", Joint::ShoulderLeft},
    {"LowerArmLeft", Joint::UpperArmLeft},
    {"HandLeft", Joint::LowerArmLeft},
    {"ShoulderRight", Joint::Chest},
    {"UpperArmRight", Joint::ShoulderRight},
    {"LowerArmRight", Joint::UpperArmRight},
    {"HandRight", Joint::LowerArmRight},
    {"UpperLegLeft", Joint::Hips},
    {"LowerLegLeft", Joint::UpperLegLeft},
    {"FootLeft", Joint::LowerLegLeft},
    {"UpperLegRight", Joint::Hips},
    {"LowerLegRight", Joint::UpperLegRight},
    {"FootRight", Joint::LowerLegRight},
}};

const JointInfo& info(Joint joint) {
    return kJoints[static_cast<size_t>(joint)];
}

}  // namespace

const char* jointName(Joint joint) {
    return info(joint).name;
}

Joint jointParent(Joint joint) {
    return info(joint).parent;
}

// Built from the joint upwards, each parent put in front: Neck becomes "Chest/Neck", then
// "Spine/Chest/Neck", then "Hips/Spine/Chest/Neck". The climb must stop at Hips, which is its own
// parent and would otherwise repeat for ever.
std::string jointPath(Joint joint) {
    std::string path = jointName(joint);
    for (Joint at = joint; at != Joint::Hips;) {
        at = jointParent(at);
        path.insert(0, std::string(jointName(at)) += "/");
    }
    return path;
}

// Joints without a left-hand name, such as Head or HandRight, come back unchanged for either side.
Joint sided(Joint leftJoint, int side) {
    if (side != kRight) return leftJoint;
    switch (leftJoint) {
        case Joint::ShoulderLeft:
            return Joint::ShoulderRight;
        case Joint::UpperArmLeft:
            return Joint::UpperArmRight;
        case Joint::LowerArmLeft:
            return Joint::LowerArmRight;
        case Joint::HandLeft:
            return Joint::HandRight;
        case Joint::UpperLegLeft:
            return Joint::UpperLegRight;
        case Joint::LowerLegLeft:
            return Joint::LowerLegRight;
        case Joint::FootLeft:
            return Joint::FootRight;
        default:
            return leftJoint;
    }
}

std::string clubPath() {
    return jointPath(Joint::HandRight) + "/Club";
}
std::string driverPath() {
    return clubPath() + "/Driver";
}
std::string putterPath() {
    return clubPath() + "/Putter";
}
std::string driverHeadPath() {
    return driverPath() + "/Head";
}
std::string putterHeadPath() {
    return putterPath() + "/Head";
}

GolferSkeleton golferSkeleton(const GolferLook& look) {
    GolferSkeleton skeleton;
    const float s = look.stature;
    const float b = look.breadth;
    skeleton.stature = s;
    skeleton.breadth = b;
    skeleton.thigh = 0.44f * s;
    skeleton.shin = 0.43f * s;
    skeleton.upperArm = 0.29f * s;
    skeleton.forearm = 0.26f * s;
    const float ankle = 0.07f * s;
    const auto set = [&](Joint joint, Vector3 position) {
        skeleton.rest[static_cast<size_t>(joint)] = position;
    };
    set(Joint::Hips, {0, 0.02f * s + skeleton.thigh + skeleton.shin + ankle, 0});
    set(Joint::Spine, {0, 0.08f * s, 0});
    set(Joint::Chest, {0, 0.22f * s, 0});
    set(Joint::Neck, {0, 0.3f * s, 0});
    set(Joint::Head, {0, 0.08f * s, 0});
    // The sides differ only in the sign of x. The upper arm sits exactly on its shoulder, so the
    // arm's reach is upperArm + forearm.
    for (int side : {kLeft, kRight}) {
        const float outward = side == kLeft ? -1.0f : 1.0f;
        set(sided(Joint::ShoulderLeft, side), {outward * 0.19f * b, 0.26f * s, 0});
        set(sided(Joint::UpperArmLeft, side), {});
        set(sided(Joint::LowerArmLeft, side), {0, -skeleton.upperArm, 0});
        set(sided(Joint::HandLeft, side), {0, -skeleton.forearm, 0});
        set(sided(Joint::UpperLegLeft, side), {outward * 0.095f * b, -0.02f * s, 0});
        set(sided(Joint::LowerLegLeft, side), {0, -skeleton.thigh, 0});
        set(sided(Joint::FootLeft, side), {0, -skeleton.shin, 0});
    }
    skeleton.gripOnHand = {0, -0.02f * s, 0};
    return skeleton;
}

}  // namespace content
