// The aim arrow: the band of yaws around the flag's direction, the drag step and what it does to
// the ball and the chase camera, the pause, and the re-arm hand-over with the ball controller.
#include <cmath>
#include <memory>
#include <string>

#include "cameras/CameraDirection.h"
#include "content/hole/HoleScene.h"
#include "gameplay/BallControl.h"
#include "gameplay/PointerFixture.h"
#include "gameplay/Rotateclub.h"
#include "platform/core/TextFormat.h"
#include "platform/core/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace gameplay::testing {
namespace {

using platform::RigidBodyConstraints;
using platform::Vector3;

// Degrees per unit of "Mouse X": a drag of 5 units a frame turns the arrow 1.5 degrees a frame.
constexpr float kSpeed = 0.3f;

class AimTest : public PointerTest {
  protected:
    AimTest() { forget(); }
    ~AimTest() override { forget(); }

    static void forget() {
        BallControl::instance.reset();
        Rotateclub::instance.reset();
        CameraDirection::instance.reset();
    }

    // An arrow at `at` on a ball held by every constraint, a flag 10 m away at compass yaw
    // `flagYaw`, and the controller and chase camera the arrow talks to (their fields only).
    void buildAim(float flagYaw, float speed = kSpeed, Vector3 at = {}) {
        controller = std::make_shared<BallControl>();
        // The hole is open and the ball lies ready.
        controller->ishole = true;
        controller->isground = true;
        BallControl::instance = controller;
        chase = std::make_shared<CameraDirection>();
        CameraDirection::instance = chase;

        ball = &place("Golfball", at);
        body = &ball->addComponent<platform::RigidBody>();
        body->setUseGravity(false);
        body->setConstraints(RigidBodyConstraints::FreezeAll);

        const float radians = flagYaw * platform::degToRad;
        flag = &place("Flag", at + Vector3{std::sin(radians), 0, std::cos(radians)} * 10.0f);

        arrow = &place("Arrow", at);
        auto& grip = arrow->addComponent<platform::BoxCollider>(Vector3{0.6f, 0.2f, 2.0f});
        grip.setCenter({0, 0, 1});
        grip.setTrigger(true);
        aim = &arrow->addComponent<Rotateclub>();
        aim->flag = flag->node();
        aim->golfball = *ball;
        aim->playerRot = ball->node();
        aim->speed = speed;
        frames(1);  // the arrow starts: it faces the flag
    }

    float arrowYaw() const { return arrow->node().eulerAngles().y; }
    bool logged(const std::string& prefix) const {
        for (const std::string& line : log.lines()) {
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    std::shared_ptr<BallControl> controller;
    std::shared_ptr<CameraDirection> chase;
    platform::SceneObject* ball = nullptr;
    platform::RigidBody* body = nullptr;
    platform::SceneObject* flag = nullptr;
    platform::SceneObject* arrow = nullptr;
    Rotateclub* aim = nullptr;
};

struct BandCase {
    float flagYaw;
    float lowest;
    float highest;
    const char* label;
};

class AimBandTest : public AimTest, public ::testing::WithParamInterface<BandCase> {};

// Drags far to both sides: the yaw stops at the band's two ends and never leaves it.
TEST_P(AimBandTest, DragHoldsTheYawInsideTheFlagsBand) {
    const BandCase& band = GetParam();
    buildAim(band.flagYaw);
    ASSERT_EQ(Rotateclub::instance.get(), aim);
    expectAngle(arrowYaw(), band.flagYaw);

    press("Arrow");
    // Leftwards movement turns the upright arrow towards larger yaws.
    drag(-5, 0, 100);
    EXPECT_NEAR(aim->curRotationY.y, band.highest, 1e-3f);
    expectAngle(arrowYaw(), band.highest);
    drag(5, 0, 200);
    EXPECT_NEAR(aim->curRotationY.y, band.lowest, 1e-3f);
    expectAngle(arrowYaw(), band.lowest);
    release();

    EXPECT_TRUE(logged(band.label)) << band.label;
    EXPECT_TRUE(logged("Rot "));
    EXPECT_TRUE(log.contains("Downnnnn"));
}

INSTANTIATE_TEST_SUITE_P(
    FlagYaws, AimBandTest,
    ::testing::Values(BandCase{0, 0, 0, "less000@@@ "}, BandCase{5, 3, 20, "less000@@@ "},
                      BandCase{10, 6, 25, "less10@@@ "}, BandCase{18, 9, 27, "else@@@ "},
                      BandCase{25, 15, 50, "less22@@@ "}, BandCase{35, 17.5f, 52.5f, "else@@@ "},
                      BandCase{60, 12, 120, "less30@@@ "}, BandCase{100, 80, 110, "less100@@@ "},
                      BandCase{320, 288, 316.8f, "less300@@@ "}),
    [](const ::testing::TestParamInfo<BandCase>& param) {
        return "Yaw" + std::to_string(static_cast<int>(param.param.flagYaw));
    });

struct SweepCase {
    const char* name;
    float perFrame;  // "Mouse X" in each drag frame
    int frames;
    float yaw;  // of the arrow afterwards, from the flag's 60 (band 12 to 120)
};

class AimSweepTest : public AimTest, public ::testing::WithParamInterface<SweepCase> {};

// With the hole's arrow the turn follows how far the finger went, not how long it dragged: a
// few pixels move the aim by a degree, the same sweep in fewer frames turns it as far, and one
// swipe across the screen reaches the end of the widest band.
TEST_P(AimSweepTest, TurnFollowsTheSidewaysSweep) {
    const SweepCase& sweep = GetParam();
    buildAim(60, content::kAimSpeed);
    press("Arrow");
    drag(sweep.perFrame, 0, sweep.frames);
    release();
    EXPECT_NEAR(aim->curRotationY.y, sweep.yaw, 0.01f);
    expectAngle(arrowYaw(), sweep.yaw);
}

INSTANTIATE_TEST_SUITE_P(
    HoleArrow, AimSweepTest,
    ::testing::Values(SweepCase{"FourPixelsLeft", -0.4f, 1, 61.2f},
                      SweepCase{"ThreePixelsRightOverThreeFrames", 0.1f, 3, 59.1f},
                      SweepCase{"SlowSweepLeft", -1, 15, 105},
                      SweepCase{"TheSameSweepInTwoFrames", -7.5f, 2, 105},
                      SweepCase{"SweepRight", 1.5f, 10, 15},
                      SweepCase{"ScreenWideSwipeLeft", -12.8f, 10, 120},
                      SweepCase{"ScreenWideSwipeRight", 12.8f, 10, 12}),
    [](const ::testing::TestParamInfo<SweepCase>& param) { return param.param.name; });

TEST(AimBands, EdgesOfTheBandTableAndTheOverlap) {
    struct Edge {
        float flagYaw;
        const char* label;
    };
    // 22 itself and 30 itself are outside the 22-to-30 band; 80 to 90 belongs to the 45-to-90 row.
    for (const Edge& edge :
         {Edge{22, "else@@@ "}, Edge{22.5f, "less22@@@ "}, Edge{30, "else@@@ "},
          Edge{45, "less30@@@ "}, Edge{85, "less30@@@ "}, Edge{90, "less100@@@ "},
          Edge{299.9f, "less100@@@ "}, Edge{300, "less300@@@ "}, Edge{12, "else@@@ "},
          Edge{9, "less10@@@ "}, Edge{8.9f, "less000@@@ "}}) {
        EXPECT_STREQ(Rotateclub::bandFor(edge.flagYaw).label, edge.label) << edge.flagYaw;
    }
}

TEST_F(AimTest, TheFarBandsFirstDragFrameTurnsTheArrowOffTheFlagLine) {
    buildAim(320);
    press("Arrow");
    drag(0, 0, 1);
    EXPECT_NEAR(aim->curRotationY.y, 316.8f, 1e-3f);
    // The log shows the band's lower end for this band.
    EXPECT_TRUE(logged("less300@@@ 288"));
}

// A turn past 0 or 360 stops at the band's near end: the yaw is not wrapped round to the far
// end, where a quick swipe to the right would throw the aim far to the left.
TEST_F(AimTest, ATurnPast0StopsAtTheBandsNearEnd) {
    buildAim(5, 2.4f);  // 12 degrees for 5 units: 5 - 12 would read as 353
    press("Arrow");
    drag(5, 0, 1);
    EXPECT_NEAR(aim->curRotationY.y, 3, 1e-3f);
}

TEST_F(AimTest, ATurnPast360StopsAtTheBandsNearEnd) {
    buildAim(320, 2.4f);  // band 288 to 316.8
    press("Arrow");
    drag(-5, 0, 5);  // 316.8 + 12 ... would pass 360
    EXPECT_NEAR(aim->curRotationY.y, 316.8f, 1e-3f);
}

TEST_F(AimTest, MainlyVerticalDragKeepsTheYawButArmsTheBallAndHoldsTheCamera) {
    buildAim(25);
    press("Arrow");
    EXPECT_FALSE(aim->isarrowrotate);
    drag(1, -4, 10);
    expectAngle(arrowYaw(), 25);
    EXPECT_TRUE(aim->isarrowrotate);
    EXPECT_EQ(body->constraints(), RigidBodyConstraints::None);
    EXPECT_EQ(chase->rotationDamping, 0);
    EXPECT_TRUE(logged("MousePOs ("));

    release();
    EXPECT_FALSE(aim->isarrowrotate);
    // The last turn stays for the ball controller to keep.
    expectAngle(aim->curRotationY.y, 25);
}

TEST_F(AimTest, DragIsIgnoredWhileTimeIsStopped) {
    buildAim(60);
    engine.clock().setTimeScale(0);
    press("Arrow");
    drag(-5, 0, 20);
    expectAngle(arrowYaw(), 60);
    EXPECT_FALSE(aim->isarrowrotate);
    EXPECT_EQ(body->constraints(), RigidBodyConstraints::FreezeAll);
    EXPECT_EQ(chase->rotationDamping, 3);
    EXPECT_FALSE(logged("Rot "));

    // Once time runs again the same drag turns it.
    engine.clock().setTimeScale(1);
    drag(-5, 0, 20);
    EXPECT_GT(aim->curRotationY.y, 60);
}

TEST_F(AimTest, StartRecordsWhereTheArrowBegan) {
    buildAim(100, kSpeed, {3, 0, -4});
    EXPECT_EQ(aim->arrow_initial_pos, (Vector3{3, 0, -4}));
}

// The controller sets isarrowactive at the launch and shows the arrow once the ball rests (or a
// water reset shows it); the arrow's first frame after that faces the flag from where it stands
// and ends the re-arm. The log shows the yaw of the last drag.
TEST_F(AimTest, ReArmHandOverRunsInTheArrowsFirstFrameAfterItIsShown) {
    buildAim(35);
    press("Arrow");
    drag(-5, 0, 10);
    release();
    const float draggedYaw = aim->curRotationY.y;
    ASSERT_GT(draggedYaw, 35);

    arrow->setActive(false);  // the launch hides it
    controller->isarrowactive = true;
    frames(5);
    EXPECT_TRUE(controller->isarrowactive) << "a hidden arrow must not take the hand-over";

    // A water reset puts the hidden arrow back elsewhere before showing it.
    arrow->node().setPosition({4, 0, -3});
    arrow->setActive(true);
    frames(1);
    EXPECT_FALSE(controller->isarrowactive);
    EXPECT_NEAR(
        Vector3::angle(arrow->node().forward(), flag->node().position() - arrow->node().position()),
        0, 0.01f);
    EXPECT_EQ(log.count("startY" + platform::toText(draggedYaw)), 1u);
    frames(3);
    EXPECT_EQ(log.count("startY" + platform::toText(draggedYaw)), 1u);
}

TEST_F(AimTest, DragWorksWithoutTheControllerAndTheChaseCamera) {
    buildAim(25);
    BallControl::instance.reset();
    CameraDirection::instance.reset();
    press("Arrow");
    drag(-5, 0, 5);
    EXPECT_TRUE(aim->isarrowrotate);
    EXPECT_NEAR(aim->curRotationY.y, 25 + 5 * 1.5f, 0.01f);
    EXPECT_EQ(body->constraints(), RigidBodyConstraints::None);
}

}  // namespace
}  // namespace gameplay::testing
