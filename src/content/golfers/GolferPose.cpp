/*
 * Turns golfer poses into animation clips. For each joint the pose's angles are looked up and
 * keyed on a track addressed by the joint's path, then come tracks for the places of the hips and
 * shoulders and for the club in hand. Posing a figure at once takes the same route with a single
 * key, so clips and still poses cannot drift apart.
 */
#include "content/golfers/GolferPose.h"

#include <memory>

#include "platform/animation/AnimatedProperty.h"

namespace content {

using platform::Vector3;

namespace {

// A reflection across x = 0 keeps turns about x and reverses those about y and z: {-4, 0, -6}
// becomes {-4, 0, 6}.
Vector3 mirrored(Vector3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

LimbPose mirrored(const LimbPose& limb) {
    return {mirrored(limb.upper), mirrored(limb.lower), mirrored(limb.end)};
}

// The local angles a pose gives a joint.
Vector3 anglesOf(const GolferPose& pose, Joint joint) {
    // There is no default case, so compiler switch warnings can point out a new Joint; one left
    // out would get zero angles from the final return.
    switch (joint) {
        case Joint::Hips:
            return pose.hips;
        case Joint::Spine:
            return pose.spine;
        case Joint::Chest:
            return pose.chest;
        case Joint::Neck:
            return pose.neck;
        case Joint::Head:
            return pose.head;
        case Joint::ShoulderLeft:
        case Joint::ShoulderRight:
            // A pose shifts the shoulders by shoulderOffset and turns the arm at the upper arm, so
            // their own angles stay zero.
            return {};
        case Joint::UpperArmLeft:
            return pose.arms[kLeft].upper;
        case Joint::LowerArmLeft:
            return pose.arms[kLeft].lower;
        case Joint::HandLeft:
            return pose.arms[kLeft].end;
        case Joint::UpperArmRight:
            return pose.arms[kRight].upper;
        case Joint::LowerArmRight:
            return pose.arms[kRight].lower;
        case Joint::HandRight:
            return pose.arms[kRight].end;
        case Joint::UpperLegLeft:
            return pose.legs[kLeft].upper;
        case Joint::LowerLegLeft:
            return pose.legs[kLeft].lower;
        case Joint::FootLeft:
            return pose.legs[kLeft].end;
        case Joint::UpperLegRight:
            return pose.legs[kRight].upper;
        case Joint::LowerLegRight:
            return pose.legs[kRight].lower;
        case Joint::FootRight:
            return pose.legs[kRight].end;
    }
    return {};
}

}  // namespace

// This copies the left arm as it is now; call it again after changing that arm, and set a
// differing right arm afterwards.
void GolferPose::mirrorArms() {
    arms[kRight] = mirrored(arms[kLeft]);
}

void GolferPose::mirrorLegs() {
    legs[kRight] = mirrored(legs[kLeft]);
}

// Pass the keys in ascending time, since the clip's length comes from the last one given, not from
// the latest time.
platform::AnimationClipHandle makePoseClip(const std::string& name,
                                           const std::vector<PoseKey>& keys,
                                           const GolferSkeleton& skeleton, bool looping) {
    using platform::AnimatedProperty;
    auto clip = std::make_shared<platform::AnimationClip>(name, looping);
    for (int index = 0; index < kJointCount; ++index) {
        const auto joint = static_cast<Joint>(index);
        auto& track = clip->addTrack(jointPath(joint), AnimatedProperty::localEulerAngles());
        for (const PoseKey& key : keys)
            track.key(key.time, anglesOf(key.pose, joint));
    }
    // The track holds the whole local position, so the rest place is added to the offset; at
    // stature 0.94 an offset of -0.03 becomes -0.0282 m.
    auto& hips = clip->addTrack(jointPath(Joint::Hips), AnimatedProperty::localPosition());
    for (const PoseKey& key : keys)
        hips.key(key.time, skeleton.restOf(Joint::Hips) + key.pose.hipsOffset * skeleton.stature);
    for (int side : {kLeft, kRight}) {
        const Joint shoulder = sided(Joint::ShoulderLeft, side);
        auto& track = clip->addTrack(jointPath(shoulder), AnimatedProperty::localPosition());
        for (const PoseKey& key : keys) {
            track.key(key.time,
                      skeleton.restOf(shoulder) +
                          key.pose.shoulderOffset[static_cast<size_t>(side)] * skeleton.stature);
        }
    }
    auto& driver = clip->addTrack(driverPath(), AnimatedProperty::active());
    auto& putter = clip->addTrack(putterPath(), AnimatedProperty::active());
    // The two values are opposite at each key, so one club is shown and the other hidden.
    for (const PoseKey& key : keys) {
        driver.key(key.time, key.pose.putter ? 0.0f : 1.0f);
        putter.key(key.time, key.pose.putter ? 1.0f : 0.0f);
    }
    // Calling back() on an empty vector is undefined, so without keys the clip keeps its initial
    // length.
    if (!keys.empty()) clip->setLength(keys.back().time);
    return clip;
}

void applyPose(platform::SceneObject& root, const GolferPose& pose,
               const GolferSkeleton& skeleton) {
    // Builds a whole clip for each call, with one key at time 0 that is sampled at that same time.
    makePoseClip("Pose", {{0, pose}}, skeleton)->sample(root, 0);
}

}  // namespace content
