// The two golfers: their skeletons and meshes, the swing with the club through the ball at the
// contact moment, the other triggered states, the cleared window's pose, and what tells the two
// apart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/MeshChecks.h"
#include "content/golfers/Golfer.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "support/CaseName.h"

namespace {

using platform::Vector3;

// Golfers are built in a headless engine, stepped frame by frame, and judged by where their named
// nodes end up rather than by the animation data itself. The fixture builds one golfer per test
// and runs a single frame. A test then fires a trigger on the animator, lets time pass through
// runFor, and reads world positions or the current state name along the way or afterwards. The
// plain tests at the end build golfers in engines of their own, to check placement beside a turned
// ball, the differences between the two golfers, and the poses in the cleared window.
constexpr float kFrame = 1.0f / 60;

// The nodes the skeleton must have, by name, each under the one before it or under "Hips".
const std::vector<std::string> kSkeleton{
    "Hips",
    "Hips/Spine",
    "Hips/Spine/Chest",
    "Hips/Spine/Chest/Neck",
    "Hips/Spine/Chest/Neck/Head",
    "Hips/Spine/Chest/ShoulderLeft/UpperArmLeft/LowerArmLeft/HandLeft",
    "Hips/Spine/Chest/ShoulderRight/UpperArmRight/LowerArmRight/HandRight",
    "Hips/Spine/Chest/ShoulderRight/UpperArmRight/LowerArmRight/HandRight/Club/Driver/Head",
    "Hips/Spine/Chest/ShoulderRight/UpperArmRight/LowerArmRight/HandRight/Club/Putter/Head",
    "Hips/UpperLegLeft/LowerLegLeft/FootLeft",
    "Hips/UpperLegRight/LowerLegRight/FootRight",
};

// These indices depend on the order of kSkeleton: a path inserted above one of them silently
// points the name at another node. The list must also stay defined earlier in this file, since
// these strings are copied from it during static initialisation.
const std::string kLeftHand = kSkeleton[5];
const std::string kRightHand = kSkeleton[6];
const std::string kDriverHead = kSkeleton[7];
const std::string kPutterHead = kSkeleton[8];
const std::string kHead = kSkeleton[4];
const std::string kLeftUpperArm = "Hips/Spine/Chest/ShoulderLeft/UpperArmLeft";

// Each test gets a fresh engine and golfer, so triggers and poses cannot leak from one test into
// the next. The parameter is the golfer's index, 0 or 1.
class GolferTest : public ::testing::TestWithParam<int> {
  protected:
    GolferTest() : golfer(content::buildGolfer(engine, GetParam(), nullptr)) {
        animator = golfer.getComponent<platform::AnimationController>();
        engine.tick(kFrame);
    }

    // Paths start below the golfer's own node, hence "Hips/..." without the golfer's name. Nodes
    // of a club that is put away are found too, which lets the tests ask whether it is active.
    platform::Node& node(const std::string& path) const {
        platform::Node* found = golfer.node().find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    Vector3 at(const std::string& path) const { return node(path).position(); }
    // Runs frames until `seconds` have passed since the trigger, calling look after each.
    void runFor(float seconds, const std::function<void(float)>& look = {}) {
        // Rounding gives whole frames although 1/60 is inexact in a float: 0.5 seconds is 30
        // frames and 2.2 seconds is 132. The time handed to look is that after the tick, so the
        // first call sees 1/60 and never 0.
        for (int frame = 1; frame <= static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            engine.tick(kFrame);
            if (look) look(static_cast<float>(frame) * kFrame);
        }
    }

    // Declared before golfer because members are initialised in this order and golfer is a
    // reference to an object that this engine builds.
    platform::Engine engine;
    platform::SceneObject& golfer;
    platform::AnimationController* animator = nullptr;
};

// The ball's place at address: the driver's spot, with the head's centre a little above it.
Vector3 ballSpot() {
    return content::kDriverSpot;
}

// Height is left out, so a test can hold a club head tightly over a spot and give its height a
// limit of its own.
float horizontalDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_P(GolferTest, HasItsSkeletonMeshesAndStandsIdleAtTheBall) {
    EXPECT_EQ(golfer.name(), GetParam() == 0 ? "varlo" : "denrik");
    for (const std::string& path : kSkeleton)
        EXPECT_TRUE(golfer.node().find(path)) << path;
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->currentStateName(), content::kIdleState);
    const auto renderers = golfer.getComponentsInChildren<platform::MeshRenderer>();
    EXPECT_GE(renderers.size(), 20u);  // every joint and the driver (the putter is put away)
    for (const platform::MeshRenderer* renderer : renderers) {
        ASSERT_TRUE(renderer->mesh());
        content_checks::expectWellFormed(*renderer->mesh());
    }
    // Feet on the ground, the head up high, the driver's head behind the ball.
    EXPECT_NEAR(at("Hips/UpperLegLeft/LowerLegLeft/FootLeft").y, 0.07f, 0.02f);
    EXPECT_GT(at(kHead).y, 1.35f);
    // Place and height are checked apart: within 0.02 of the spot on the plan, and under 0.05
    // above the ground.
    EXPECT_LT(horizontalDistance(at(kDriverHead), ballSpot()), 0.02f);
    EXPECT_LT(at(kDriverHead).y, 0.05f);
    EXPECT_TRUE(node(kDriverHead).object().activeInHierarchy());
    EXPECT_FALSE(node(kPutterHead).object().activeInHierarchy());
}

TEST_P(GolferTest, SwingsThroughTheBallAtTheContactMomentThenStandsIdleAgain) {
    // Taken before the trigger, as the reference that the arm's turn is measured from.
    const platform::Quaternion idleArm = node(kLeftUpperArm).localRotation();
    animator->setTrigger("isgolf");
    float closest = 1e9f;
    float contact = 0;
    float apart = 0;
    float highest = 0;
    float armTurn = 0;
    runFor(2.0f, [&](float time) {
        // Checked on all 120 frames, so the swing must begin on the first tick after the trigger
        // and still be running at 2 seconds.
        EXPECT_EQ(animator->currentStateName(), content::kSwingState) << time;
        const float distance = (at(kDriverHead) - ballSpot()).length();
        // The full distance counts here, height included: a club passing over the ball does not
        // pass as a hit. The strict comparison keeps the earliest of equally close frames.
        if (distance < closest) {
            closest = distance;
            contact = time;
        }
        // Only the way back counts; without the time limit a high follow-through could satisfy the
        // check instead.
        if (time < 0.7f) highest = std::max(highest, at(kDriverHead).y);
        apart = std::max(apart, (at(kLeftHand) - at(kRightHand)).length());
        // The local rotation leaves out the turn of the hips and chest, so the 60 degrees must
        // come from the upper arm itself.
        armTurn = std::max(
            armTurn, platform::Quaternion::angle(idleArm, node(kLeftUpperArm).localRotation()));
    });
    EXPECT_GE(contact, 0.7f);
    EXPECT_LE(contact, 1.0f);
    // A frame lasts about 0.017 seconds, so the tolerance of 0.02 allows the sampled contact to be
    // roughly one frame off.
    EXPECT_NEAR(contact, content::kSwingContactTime, 0.02f);
    EXPECT_LT(closest, 0.03f);
    // The club went up over the head on the way back, the arms swung, the hands held on.
    EXPECT_GT(highest, at(kHead).y);
    EXPECT_GT(armTurn, 60.0f);
    EXPECT_LT(apart, 0.01f);

    // Brings the time since the trigger to 2.5 seconds, so the swing has to end between 2 and 2.5.
    runFor(0.5f);
    EXPECT_EQ(animator->currentStateName(), content::kIdleState);
    EXPECT_LT(horizontalDistance(at(kDriverHead), ballSpot()), 0.02f);
}

// One trigger sampled at one moment. Listing a trigger twice pins down a sequence: "isputter" is
// still in the stance after 1 second and at the address by 6, while "isdrowned" has returned to
// idle by 3.
struct TriggeredCase {
    const char* trigger;
    float seconds;      // after the trigger
    const char* state;  // the state then
    bool putterInHand;
};

TEST_P(GolferTest, TriggersLeadToTheirStatesAndBack) {
    const std::vector<TriggeredCase> cases{
        {"isputter", 1.0f, content::kPuttStanceState, true},
        {"isputter", 6.0f, content::kPuttAddressState, true},
        {"iscleared", 1.0f, content::kClearedState, false},
        {"iscleared", 9.0f, content::kClearedState, false},
        {"isfailed", 6.0f, content::kFailedState, false},
        {"isdrowned", 1.0f, content::kDrownedState, false},
        {"isdrowned", 3.0f, content::kIdleState, false},
    };
    for (const TriggeredCase& triggered : cases) {
        SCOPED_TRACE(std::string(triggered.trigger) + " after " +
                     std::to_string(triggered.seconds));
        // All cases share one golfer, and some end in a state that lasts, such as the cleared one,
        // so each is put back to idle before its trigger.
        animator->play(content::kIdleState);
        animator->setTrigger(triggered.trigger);
        runFor(triggered.seconds);
        EXPECT_EQ(animator->currentStateName(), triggered.state);
        EXPECT_EQ(node(kPutterHead).object().activeInHierarchy(), triggered.putterInHand);
        // Together with the line above this demands exactly one club in hand: when putterInHand is
        // false the driver must be active, and the other way round.
        EXPECT_NE(node(kDriverHead).object().activeInHierarchy(), triggered.putterInHand);
    }
}

TEST_P(GolferTest, EndOfHolePosesReadAsTheyShould) {
    const float standingHead = at(kHead).y;
    animator->setTrigger("iscleared");
    float highestHips = 0;
    runFor(3.0f, [&](float) { highestHips = std::max(highestHips, at("Hips").y); });
    // The peak is compared with the hips' height at the end of the three seconds, read after the
    // run, so the body must have come down again by then.
    EXPECT_GT(highestHips, node("Hips").localPosition().y + 0.15f);  // a jump
    EXPECT_GT(at(kLeftHand).y, at(kHead).y);
    EXPECT_GT(at(kRightHand).y, at(kHead).y);

    // Fired without going back to idle: the cleared state still holds here, so this also needs a
    // way out of it into the drowned pose. The same goes for "isfailed" below, fired one second
    // into the drowned state.
    animator->setTrigger("isdrowned");
    runFor(1.0f);
    // The hands are measured against a point 0.1 above the head's node, and each must lie within
    // 0.25 of it.
    const Vector3 head = at(kHead) + Vector3{0, 0.1f, 0};
    EXPECT_LT((at(kLeftHand) - head).length(), 0.25f);
    EXPECT_LT((at(kRightHand) - head).length(), 0.25f);

    animator->setTrigger("isfailed");
    runFor(2.0f);
    const Vector3 neck = at("Hips/Spine/Chest/Neck");
    EXPECT_GT(at(kHead).z, neck.z + 0.03f);  // hanging forward
    EXPECT_LT(at(kHead).y, standingHead + 0.25f);
    EXPECT_LT(at(kLeftHand).y, 1.0f);
}

TEST_P(GolferTest, PuttsThroughTheBallFromThePuttingStance) {
    animator->setTrigger("isputter");
    runFor(6.0f);
    // The address must be reached first: "isgolf" starts the full swing from idle, but a putt from
    // here. Going on from a wrong state would measure the wrong stroke.
    ASSERT_EQ(animator->currentStateName(), content::kPuttAddressState);
    EXPECT_LT(horizontalDistance(at(kPutterHead), content::kPutterSpot), 0.02f);
    EXPECT_LT(at(kPutterHead).y, 0.03f);

    animator->setTrigger("isgolf");
    float backswing = 0;
    float contact = 0;
    float closest = 1e9f;
    runFor(2.2f, [&](float time) {
        const Vector3 head = at(kPutterHead);
        // The putter is drawn back towards +x, so only movement to that side of the spot counts.
        backswing = std::max(backswing, head.x - content::kPutterSpot.x);
        const float distance = horizontalDistance(head, content::kPutterSpot);
        // The putter ends back at its spot in the address pose, so later frames could come closer
        // than the stroke did; the limit keeps them out. The opening frames do count, so the pass
        // through the ball must be nearer than the pose it starts from.
        if (time < 1.0f && distance < closest) {
            closest = distance;
            contact = time;
        }
    });
    EXPECT_GT(backswing, 0.05f);
    EXPECT_NEAR(contact, content::kSwingContactTime, 0.02f);
    // A putt returns to the address, not to idle as the full swing does, so the putter stays in
    // hand.
    EXPECT_EQ(animator->currentStateName(), content::kPuttAddressState);
}

INSTANTIATE_TEST_SUITE_P(BothGolfers, GolferTest, ::testing::Values(0, 1),
                         [](const auto& c) { return testsupport::caseName("Golfer", c.param); });

// The ball is raised, moved and turned, so a stand offset or a club position that only worked at
// the origin would show here.
TEST(GolfersTest, FitTheirClubsWhereverTheyStand) {
    platform::Engine engine;
    auto& ball = engine.createObject("Golfball");
    ball.node().setPositionAndRotation({30, 4, -12}, platform::Quaternion::fromEuler({0, 130, 0}));
    // Built under a node of its own placement, then moved to its stand as the hole does.
    auto& golfers = engine.createObject("Golfers");
    golfers.node().setPositionAndRotation({-5, 1, 7}, platform::Quaternion::fromEuler({0, -35, 0}));
    for (int index : {0, 1}) {
        // The offset is added to the ball's heading of 130 degrees: golfer 0 faces 210 and golfer
        // 1 faces 190. The stand is a child of the ball, so its local offset turns with the ball
        // as well.
        const float offset = index == 0 ? 80.0f : 60.0f;
        auto& stand = engine.createObject("Stand", &ball.node());
        stand.node().setLocalPosition(content::standingOffset(offset));
        auto& golfer = content::buildGolfer(engine, index, &golfers.node());
        // World placement, which overrides whatever the moved and turned parent node gave the
        // golfer.
        golfer.node().setPositionAndRotation(
            stand.node().position(),
            platform::Quaternion::fromEuler(ball.node().eulerAngles() + Vector3{0, offset, 0}));
        engine.tick(kFrame);
        const Vector3 head = golfer.node().find(kDriverHead)->position();
        EXPECT_LT(horizontalDistance(head, ball.node().position()), 0.02f) << index;
        EXPECT_NEAR(head.y, 4, 0.05f);
    }
}

TEST(GolfersTest, TheTwoGolfersLookDifferent) {
    platform::Engine engine;
    auto& first = content::buildGolfer(engine, 0, nullptr);
    auto& second = content::buildGolfer(engine, 1, nullptr);
    // Mesh vertices are in the node's own space, so the widths below do not depend on pose or
    // placement.
    const auto meshOf = [](platform::SceneObject& golfer, const std::string& path) {
        return golfer.node().find(path)->object().getComponent<platform::MeshRenderer>()->mesh();
    };
    // Build: one is taller, the other broader.
    EXPECT_GT(first.node().find(kHead)->position().y,
              second.node().find(kHead)->position().y + 0.05f);
    // This is a half width, the farthest vertex from the middle: a chest from -0.2 to 0.2 gives
    // 0.2. A margin of 0.03 is therefore about 0.06 across for a symmetric chest.
    const auto chestWidth = [&](platform::SceneObject& golfer) {
        float widest = 0;
        for (const Vector3& p : meshOf(golfer, "Hips/Spine/Chest")->vertices)
            widest = std::max(widest, std::fabs(p.x));
        return widest;
    };
    EXPECT_GT(chestWidth(second), chestWidth(first) + 0.03f);
    // Clothes: the shirts' colours differ, and a wide hat against a cap.
    EXPECT_NE(meshOf(first, "Hips/Spine/Chest")->colors.front(),
              meshOf(second, "Hips/Spine/Chest")->colors.front());
    const auto headWidth = [&](platform::SceneObject& golfer) {
        float widest = 0;
        for (const Vector3& p : meshOf(golfer, kHead)->vertices)
            widest = std::max(widest, std::fabs(p.x));
        return widest;
    };
    // Also a half width, so the brim makes the head's mesh more than 0.19 wide on at least one
    // side.
    EXPECT_GT(headWidth(first), 0.19f);  // the brim
    EXPECT_LT(headWidth(second), 0.16f);
    EXPECT_NE(content::golferName(0), content::golferName(1));
}

// The poses must run on unscaled time: an animator driven by game time would freeze as soon as the
// scale is 0.
TEST(GolfersTest, ClearedWindowPosesMoveWhileGameTimeIsStopped) {
    platform::Engine engine;
    auto& window = engine.createObject("LevelClear");
    for (int index : {0, 1}) {
        auto& pose = content::buildClearedPose(engine, index, &window.node());
        EXPECT_EQ(pose.name(), content::golferName(index) + "_LevelClear");
        EXPECT_TRUE(pose.activeSelf());
        EXPECT_TRUE(pose.node().find(kRightHand));
    }
    auto& pose = *window.node().child(0);
    // Set before the first tick, so none of the movement seen below can come from game time.
    engine.clock().setTimeScale(0);
    engine.tick(kFrame);
    // The club held up high.
    EXPECT_GT(pose.find(kDriverHead)->position().y, pose.find(kHead)->position().y);
    const Vector3 before = pose.find(kLeftHand)->position();
    // Half a second of real frames. Only the hand's first and last positions are compared, so it
    // must have ended up elsewhere.
    for (int frame = 0; frame < 30; ++frame)
        engine.tick(kFrame);
    EXPECT_GT((pose.find(kLeftHand)->position() - before).length(), 0.05f);
}

}  // namespace
