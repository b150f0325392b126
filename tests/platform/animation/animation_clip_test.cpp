// Where a clip's tracks write, read afresh at every sample: nested paths reach the object at the
// end of their names, the first of two same-named children is the one written, a renamed object
// on the way leaves its track without a target until its name is back, and a write that moves
// objects below the root sends later tracks to where the objects are now.
#include "platform/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"

namespace platform {
namespace {

// A rig "Rig" with Arm (holding Hand, then a second Hand) and an empty Holder.
struct RigFixture {
    Engine engine;
    SceneObject& rig = engine.createObject("Rig");
    SceneObject& arm = engine.createObject("Arm", &rig.node());
    SceneObject& hand = engine.createObject("Hand", &arm.node());
    SceneObject& secondHand = engine.createObject("Hand", &arm.node());
    SceneObject& holder = engine.createObject("Holder", &rig.node());
};

// Moves its target's first child under the rig's "Holder": a write that changes the hierarchy.
AnimatedPropertyHandle handOver() {
    return AnimatedProperty::add({"test.handOver", AnimationInterpolation::Step,
                                  [](SceneObject& target, const AnimationValue& value) {
                                      Node* child = target.node().child(0);
                                      Node* holder = target.node().root()->find("Holder");
                                      if (value.x > 0.5f && child && holder)
                                          child->setParent(holder, false);
                                  }});
}

AnimationTrack& turn(AnimationClip& clip, const char* path, float degrees) {
    return clip.addTrack(path, AnimatedProperty::localEulerAngles()).key(0, Vector3{0, degrees, 0});
}

float yawOf(const SceneObject& object) {
    return object.node().localEulerAngles().y;
}

TEST(AnimationClip, NestedPathsReachTheFirstChildOfEachName) {
    RigFixture fixture;
    AnimationClip clip("Wave");
    turn(clip, "Arm", 10);
    turn(clip, "Arm/Hand", 20);
    turn(clip, "Arm/Hand/Finger", 30);  // nothing of that name: writes nowhere
    clip.addTrack("Arm/Hand", AnimatedProperty::localPosition()).key(0, Vector3{0, 1, 0});
    clip.sample(fixture.rig, 0);
    EXPECT_FLOAT_EQ(yawOf(fixture.arm), 10);
    EXPECT_FLOAT_EQ(yawOf(fixture.hand), 20);
    EXPECT_FLOAT_EQ(fixture.hand.node().localPosition().y, 1);
    EXPECT_FLOAT_EQ(yawOf(fixture.secondHand), 0);
}

TEST(AnimationClip, RenamedObjectOnThePathIsNotWrittenUntilItsNameIsBack) {
    RigFixture fixture;
    AnimationClip clip("Wave");
    turn(clip, "Arm", 10);
    turn(clip, "Arm/Hand", 20);
    clip.sample(fixture.rig, 0);
    fixture.hand.node().setLocalEulerAngles({});

    fixture.arm.setName("Wing");
    clip.sample(fixture.rig, 0);
    EXPECT_FLOAT_EQ(yawOf(fixture.hand), 0);
    fixture.hand.setName("Palm");
    fixture.arm.setName("Arm");
    clip.sample(fixture.rig, 0);
    EXPECT_FLOAT_EQ(yawOf(fixture.hand), 0);
    EXPECT_FLOAT_EQ(yawOf(fixture.secondHand), 20) << "now the first Hand";
}

TEST(AnimationClip, TracksAfterAWriteThatMovesObjectsFindThemWhereTheyAreNow) {
    RigFixture fixture;
    AnimationClip clip("HandOver");
    turn(clip, "Arm", 10);
    clip.addTrack("Arm", handOver()).key(0, 1.0f);
    turn(clip, "Arm/Hand", 20);     // the first Hand has gone: the second is the first now
    turn(clip, "Holder/Hand", 30);  // where the first went
    clip.sample(fixture.rig, 0);
    EXPECT_EQ(fixture.hand.node().parent(), &fixture.holder.node());
    EXPECT_FLOAT_EQ(yawOf(fixture.hand), 30);
    EXPECT_FLOAT_EQ(yawOf(fixture.secondHand), 20);
}

}  // namespace
}  // namespace platform
