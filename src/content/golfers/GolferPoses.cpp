#include "content/golfers/GolferPoses.h"

#include <cmath>

namespace content {

using platform::Vector3;

namespace {

// The roll that brings a straight arm from its shoulder to the middle of the body: the hands
// meet there whatever the arms' pitch.
float gripRoll(const GolferSkeleton& skeleton) {
    const float shoulderOut = std::fabs(skeleton.restOf(Joint::ShoulderLeft).x);
    const float reach = skeleton.upperArm + skeleton.forearm;
    return std::asin(std::fmin(shoulderOut / reach, 1.0f)) * platform::radToDeg;
}

// Both straight arms at one pitch, rolled in to the grip, the wrists cocked alike: a positive
// cock hinges the club up towards the arms' forward side.
void gripArms(GolferPose& pose, const GolferSkeleton& skeleton, float pitch, float cock) {
    pose.arms[kLeft] = {{pitch, 0, gripRoll(skeleton)}, {}, {-cock, 0, 0}};
    pose.mirrorArms();
}

// Knees flexed by a bend (degrees of the thigh forward), the feet kept flat.
void flexLegs(GolferPose& pose, float bend, float splay) {
    pose.legs[kLeft] = {{-bend, 0, -splay}, {bend * 2, 0, 0}, {-bend, 0, splay}};
    pose.mirrorLegs();
}

// Standing straight, arms hanging at the sides.
GolferPose uprightPose() {
    GolferPose pose;
    flexLegs(pose, 3, 4);
    pose.arms[kLeft] = {{-4, 0, -6}, {-10, 0, 0}, {}};
    pose.mirrorArms();
    return pose;
}

constexpr float kAddressArmPitch = -44;

}  // namespace

GolferPose addressPose(const GolferSkeleton& skeleton) {
    GolferPose pose;
    pose.hipsOffset = {0, -0.03f, -0.03f};
    flexLegs(pose, 14, 4);
    pose.spine = {28, 0, 0};
    pose.chest = {6, 0, 0};
    pose.neck = {4, 0, 0};
    pose.head = {12, 0, 0};
    gripArms(pose, skeleton, kAddressArmPitch, 0);
    return pose;
}

GolferPose breathPose(const GolferSkeleton& skeleton) {
    GolferPose pose = addressPose(skeleton);
    pose.chest.x -= 1.5f;
    pose.shoulderOffset = {Vector3{0, 0.008f, 0}, Vector3{0, 0.008f, 0}};
    gripArms(pose, skeleton, kAddressArmPitch + 1.5f, 0);
    return pose;
}

GolferPose takeawayPose(const GolferSkeleton& skeleton) {
    GolferPose pose = addressPose(skeleton);
    pose.spine.y = 6;
    pose.chest.y = 22;
    gripArms(pose, skeleton, kAddressArmPitch - 8, 15);
    return pose;
}

GolferPose halfBackPose(const GolferSkeleton& skeleton) {
    GolferPose pose = addressPose(skeleton);
    pose.spine.y = 14;
    pose.chest.y = 52;
    pose.head.y = -10;
    gripArms(pose, skeleton, kAddressArmPitch - 40, 55);
    return pose;
}

GolferPose topPose(const GolferSkeleton& skeleton) {
    GolferPose pose = addressPose(skeleton);
    pose.spine.y = 20;
    pose.chest.y = 85;
    pose.head.y = -20;
    gripArms(pose, skeleton, kAddressArmPitch - 100, 110);
    // The lead knee points in behind the ball.
    pose.legs[kLeft].upper.z += 6;
    return pose;
}

GolferPose downswingPose(const GolferSkeleton& skeleton) {
    GolferPose pose = addressPose(skeleton);
    pose.spine.y = 4;
    pose.chest.y = 38;
    pose.head.y = -8;
    // The wrists stay cocked late and release just before the ball.
    gripArms(pose, skeleton, kAddressArmPitch - 38, 75);
    return pose;
}

GolferPose releasePose(const GolferSkeleton& skeleton) {
    GolferPose pose = addressPose(skeleton);
    pose.spine.y = -18;
    pose.chest.y = -38;
    pose.head.y = 10;
    gripArms(pose, skeleton, kAddressArmPitch - 15, 10);
    return pose;
}

GolferPose finishPose(const GolferSkeleton& skeleton) {
    GolferPose pose = addressPose(skeleton);
    pose.hipsOffset = {0, -0.01f, 0};
    pose.spine = {8, -40, 0};
    pose.chest = {0, -50, 0};
    pose.neck = {-4, -20, 0};
    pose.head = {0, -20, 0};
    gripArms(pose, skeleton, kAddressArmPitch - 90, 140);
    // The trail heel comes up and its knee turns in towards the target.
    pose.legs[kRight].upper = {-12, 0, -10};
    pose.legs[kRight].lower = {30, 0, 0};
    pose.legs[kRight].end = {30, 0, 8};
    return pose;
}

GolferPose puttAddressPose(const GolferSkeleton& skeleton) {
    GolferPose pose;
    pose.hipsOffset = {0, -0.04f, -0.04f};
    flexLegs(pose, 16, 4);
    pose.spine = {36, 0, 0};
    pose.chest = {8, 0, 0};
    pose.neck = {6, 0, 0};
    pose.head = {16, 0, 0};
    pose.putter = true;
    gripArms(pose, skeleton, -50, -10);
    return pose;
}

GolferPose puttStrokePose(const GolferSkeleton& skeleton, float chestTurn) {
    GolferPose pose = puttAddressPose(skeleton);
    pose.chest.y = chestTurn;
    return pose;
}

GolferPose armsUpPose(const GolferSkeleton& skeleton) {
    (void)skeleton;
    GolferPose pose = uprightPose();
    pose.head = {-10, 0, 0};
    pose.arms[kLeft] = {{-165, 0, -20}, {0, 0, 0}, {}};
    pose.mirrorArms();
    return pose;
}

GolferPose crouchPose(const GolferSkeleton& skeleton) {
    GolferPose pose = armsUpPose(skeleton);
    pose.hipsOffset = {0, -0.1f, -0.04f};
    flexLegs(pose, 34, 4);
    pose.spine = {14, 0, 0};
    pose.arms[kLeft].upper = {-120, 0, -30};
    pose.mirrorArms();
    return pose;
}

GolferPose jumpPose(const GolferSkeleton& skeleton) {
    GolferPose pose = armsUpPose(skeleton);
    pose.hipsOffset = {0, 0.28f, 0};
    flexLegs(pose, 20, 8);
    pose.arms[kLeft].upper = {-175, 0, -28};
    pose.mirrorArms();
    return pose;
}

GolferPose slumpPose(const GolferSkeleton& skeleton) {
    (void)skeleton;
    GolferPose pose = uprightPose();
    pose.hipsOffset = {0, -0.01f, 0};
    pose.spine = {14, 0, 0};
    pose.chest = {12, 0, 0};
    pose.neck = {26, 0, 0};
    pose.head = {22, 0, 0};
    pose.shoulderOffset = {Vector3{0.01f, -0.035f, 0.03f}, Vector3{-0.01f, -0.035f, 0.03f}};
    pose.arms[kLeft] = {{-22, 0, 4}, {-6, 0, 0}, {}};
    pose.mirrorArms();
    return pose;
}

GolferPose handsOnHeadPose(const GolferSkeleton& skeleton, float headTurn) {
    (void)skeleton;
    GolferPose pose = uprightPose();
    pose.neck = {6, 0, 0};
    pose.head = {8, headTurn, 0};
    pose.arms[kLeft] = {{-15, 0, -135}, {0, 0, -115}, {0, 0, -20}};
    pose.mirrorArms();
    return pose;
}

GolferPose proudPose(const GolferSkeleton& skeleton, float lift) {
    (void)skeleton;
    GolferPose pose = uprightPose();
    pose.head = {-6, -8, 0};
    pose.hipsOffset = {0, 0.01f * lift, 0};
    // The club held high in the trail hand, the lead fist pumping.
    pose.arms[kRight] = {{-170 + 5 * lift, 0, 15}, {0, 0, 0}, {-20, 0, 0}};
    pose.arms[kLeft] = {{-60 - 30 * lift, 0, -30}, {-70, 0, 0}, {}};
    return pose;
}

}  // namespace content
