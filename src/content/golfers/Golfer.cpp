/*
 * Puts a golfer together in a fixed order: look, skeleton, figure, clubs, then the animator on the
 * root object. Both builders share the first steps and differ in the object's name, the pose the
 * figure is left in and the animator it gets.
 */
#include "content/golfers/Golfer.h"

#include "content/golfers/GolferFigure.h"
#include "content/golfers/GolferPoses.h"
#include "platform/core/Engine.h"
#include "platform/core/math/Quaternion.h"

namespace content {

namespace {

// The figure with its clubs fitted, left at address.
GolferFigure buildFittedFigure(platform::Engine& engine, int index, const std::string& name,
                               platform::Node* parent, GolferSkeleton& skeleton) {
    const GolferLook& look = golferLook(index);
    // Handed back through the reference because the callers need the same skeleton for the poses
    // and the animator.
    skeleton = golferSkeleton(look);
    GolferFigure figure = buildGolferFigure(engine, look, skeleton, name, parent);
    fitClubs(engine, figure, look, skeleton);
    return figure;
}

}  // namespace

const std::string& golferName(int index) {
    return golferLook(index).name;
}

platform::SceneObject& buildGolfer(platform::Engine& engine, int index, platform::Node* parent) {
    GolferSkeleton skeleton;
    GolferFigure figure = buildFittedFigure(engine, index, golferName(index), parent, skeleton);
    addGolferAnimator(*figure.root, skeleton);
    return *figure.root;
}

platform::SceneObject& buildClearedPose(platform::Engine& engine, int index,
                                        platform::Node* parent) {
    GolferSkeleton skeleton;
    GolferFigure figure =
        buildFittedFigure(engine, index, golferName(index) + "_LevelClear", parent, skeleton);
    // Replaces the address pose left by the club fitting with the first key of the proud clip.
    applyPose(*figure.root, proudPose(skeleton, 0), skeleton);
    addClearedPoseAnimator(*figure.root, skeleton);
    return *figure.root;
}

platform::Vector3 standingOffset(float yawOffsetDegrees) {
    const platform::Quaternion turn =
        platform::Quaternion::angleAxis(yawOffsetDegrees, platform::Vector3::up());
    // The golfer stands back from the ball by its own turned driver spot: at yaw 0 the result is
    // (0, 0, -0.7).
    return turn * kDriverSpot * -1.0f;
}

}  // namespace content
