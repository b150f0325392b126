// The ball controller's creation, per-frame sequence, re-arm, putter mode and golfer placement,
// played on the test hole through real frames and the shot button.
#include <cmath>
#include <string>

#include "gameplay/HoleFixture.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Quaternion.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"

namespace gameplay::testing {
namespace {

using platform::Vector3;

// The yaw of a rotation in degrees, 0 to 360.
float yawOf(const platform::Quaternion& rotation) {
    return rotation.eulerAngles().y;
}

// Compares through the shortest turn, so yaws on either side of the wrap agree: 359.98 against 0
// counts as 0.02 degrees apart and passes, where a plain difference would fail.
void expectYaw(float actual, float expected) {
    EXPECT_NEAR(platform::deltaAngle(actual, expected), 0.0f, 0.05f) << "yaw " << actual;
}

// The direction the ball's forward axis makes with the line to the flag, in degrees.
float angleOffFlag(platform::SceneObject& ball, platform::SceneObject& flag) {
    // Neither vector is flattened, so a wrong pitch or an ignored height difference to the flag
    // shows up here as well as a wrong yaw.
    return Vector3::angle(ball.node().forward(), flag.node().position() - ball.node().position());
}

using BallControlTest = HoleTest;

TEST_F(BallControlTest, CreationSetsSevenShotsHidesTheControlsAndFacesTheFlag) {
    buildHole();
    BallControl& controller = ball();
    EXPECT_EQ(BallControl::instance, hole.controller);
    EXPECT_EQ(controller.int_Shot, 7);
    EXPECT_EQ(hole.interface.shots->text(), "7");
    EXPECT_TRUE(log.contains("Shot ShotText (Text)"));
    EXPECT_TRUE(controller.isground);
    // The three controls stay hidden until the opening has run, about six seconds later.
    EXPECT_FALSE(shown(hole.interface.clubButton));
    EXPECT_FALSE(shown(hole.interface.shotButton));
    EXPECT_FALSE(shown(hole.interface.powerBar));
    EXPECT_NEAR(angleOffFlag(*hole.ball, *hole.flag), 0.0f, 0.01f);
    EXPECT_EQ(hole.interface.weatherWord->text(), "Sunny");
    EXPECT_EQ(hole.interface.courseName->text(), "Pebble Beach");
    EXPECT_EQ(hole.interface.clearedWeatherWord->text(), "Sunny");
    EXPECT_EQ(hole.interface.weatherIcon->sprite(), controller.sunnysprite);
    // This starting force is what a press and release with no frame between them launches. The
    // first held frame adds 50 to it, which gives the 150 the power loop starts with.
    EXPECT_EQ(controller.zforce, 100);
}

// The stored number counts from zero and the labels from one, so a stored 3 reads "4" and "Hole
// 4".
struct HoleLabelCase {
    int stored;
    const char* number;
    const char* title;
    const char* par;
};

class HoleLabelTest : public HoleTest, public ::testing::WithParamInterface<HoleLabelCase> {};

TEST_P(HoleLabelTest, LabelsFollowTheStoredHoleNumber) {
    const HoleLabelCase& row = GetParam();
    buildHole();
    // The placeholders tell a label that was left alone from one that was written. They go in
    // after the build and before the frame, because it is that frame which must fill them from the
    // store.
    hole.interface.holeNumber->setText("?");
    hole.interface.holeTitle->setText("?");
    hole.interface.par->setText("?");
    engine.prefs().setInt("nextsceneload", row.stored);
    frames(1);
    EXPECT_EQ(hole.interface.holeNumber->text(), row.number);
    EXPECT_EQ(hole.interface.holeTitle->text(), row.title);
    EXPECT_EQ(hole.interface.par->text(), row.par);
}

INSTANTIATE_TEST_SUITE_P(
    HoleNumbers, HoleLabelTest,
    ::testing::Values(HoleLabelCase{0, "1", "Hole 1", "03"}, HoleLabelCase{3, "4", "Hole 4", "04"},
                      HoleLabelCase{9, "10", "Hole 10", "03"},
                      // Outside the course: the scene's texts stay.
                      HoleLabelCase{12, "?", "?", "?"}, HoleLabelCase{-1, "?", "?", "?"}),
    [](const auto& c) { return testsupport::caseName("Stored", c.param.stored); });

TEST_F(BallControlTest, ShotFliesWithTheControlsHiddenAndReArmsOnceTheBallRests) {
    buildHole();
    openHole();
    ASSERT_TRUE(shown(hole.interface.shotButton));
    // Turned off the flag line before the shot: the re-arm faces the flag again anyway.
    hole.ball->node().rotate(Vector3{0, 1, 0}, 10.0f, platform::Space::World);

    // Forty frames are enough for full force: from 100 it climbs 50 a frame and meets the 228-yard
    // bound of 1160 on the 22nd, long before the bar is full and starts to empty.
    ASSERT_TRUE(hold("ShotButton", 40));
    EXPECT_FALSE(shown(hole.interface.shotButton));
    EXPECT_FALSE(shown(hole.interface.powerBar));
    // The launch comes one second after the release, so this wait ends just behind it.
    seconds(1.1f);
    EXPECT_TRUE(log.contains("shot 6"));
    EXPECT_EQ(hole.interface.shots->text(), "6");
    EXPECT_FALSE(shown(hole.arrow));
    EXPECT_FALSE(ball().isground);
    seconds(0.5f);
    EXPECT_GT(body().velocity().length(), 1.0f) << "the ball is in flight";
    // A re-arm during the first moments after the launch would already have logged this line and
    // brought the controls back in mid-flight.
    EXPECT_EQ(lineCount("Grounded"), 0u);

    const uint64_t launchFrame = engine.frameCount();
    // The 30 seconds only stop a ball that keeps rolling from hanging the test. The tighter limit
    // of 12 seconds below counts from here, a good half second after the launch.
    ASSERT_TRUE(runUntilLogged("Grounded", 60 * 30)) << "the ball never came to rest";
    // A full 228-yard shot lands and rests on the test green within a few seconds.
    EXPECT_LT(engine.frameCount() - launchFrame, 60u * 12u);
    Vector3 rest = hole.ball->node().position();
    EXPECT_LT(std::abs(rest.x), 30.0f);
    EXPECT_LT(std::abs(rest.z), 60.0f);
    EXPECT_GT(rest.z, -45.0f) << "the shot carried";

    EXPECT_TRUE(log.contains("active"));
    EXPECT_TRUE(shown(hole.interface.clubButton));
    EXPECT_TRUE(shown(hole.interface.shotButton));
    EXPECT_TRUE(shown(hole.interface.powerBar));
    EXPECT_TRUE(shown(hole.arrow));
    EXPECT_TRUE(ball().isground);
    // A re-armed shot starts from zero force, unlike the first shot of a new hole, which starts
    // from 100.
    EXPECT_EQ(ball().zforce, 0);
    EXPECT_NEAR(angleOffFlag(*hole.ball, *hole.flag), 0.0f, 0.05f);
    // Exact equality holds only if the arrow takes its pose after the ball has been turned back to
    // the flag. Copied earlier, it would keep the old direction.
    EXPECT_EQ(hole.arrow->node().position(), hole.ball->node().position());
    EXPECT_EQ(hole.arrow->node().rotation(), hole.ball->node().rotation());
    ASSERT_TRUE(CameraDirection::instance);
    // The release sets this damping to 0 for the flight; the re-arm has to bring it back.
    EXPECT_EQ(CameraDirection::instance->rotationDamping, 3);
    EXPECT_TRUE(log.contains("btnactive (0.00, 0.00, 0.00)"));
}

// The out-of-shots check and the re-arm after the cup both wait for the ball's spin to stop; the
// re-arm after the cup brings back no shot control.
struct LastShotCase {
    bool inCup;
    bool failed;
    const char* armLine;
    bool arrowShown;
};

class LastShotTest : public HoleTest, public ::testing::WithParamInterface<LastShotCase> {};

TEST_P(LastShotTest, OutOfShotsOnlyOnceTheBallRestsAndNotInTheCup) {
    const LastShotCase& row = GetParam();
    buildHole();
    openHole();
    // With one shot left, the launch itself takes the count to zero while the ball is still
    // moving, which is the moment the out-of-shots check must sit out.
    ball().int_Shot = 1;
    ASSERT_TRUE(hold("ShotButton", 20));
    seconds(1.2f);
    ASSERT_EQ(ball().int_Shot, 0);
    // Set by hand after the launch, so both cases play the same stroke and differ only in this
    // flag.
    ball().isLevelclear = row.inCup;
    seconds(0.5f);
    EXPECT_FALSE(log.contains("Failed")) << "the ball is still moving";

    ASSERT_TRUE(runUntilLogged("Grounded", 60 * 30));
    // One more frame, since the failure line may follow the re-arm line a frame later.
    frames(1);
    EXPECT_EQ(log.contains("Failed"), row.failed);
    EXPECT_TRUE(log.contains(row.armLine));
    EXPECT_EQ(shown(hole.arrow), row.arrowShown);
    // In the cup no shot is left to play: the shot controls stay hidden.
    EXPECT_EQ(shown(hole.interface.shotButton), !row.inCup);
    // The launch cleared this flag, and the re-arm in the cup leaves it cleared, so the ball does
    // not count as ready for another stroke.
    EXPECT_EQ(ball().isground, !row.inCup);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LastShotTest,
                         ::testing::Values(LastShotCase{false, true, "active", true},
                                           LastShotCase{true, false, "deactive", false}),
                         [](const auto& c) {
                             return testsupport::caseName(c.param.inCup ? "InTheCup"
                                                                        : "OutOfTheCup");
                         });

TEST_F(BallControlTest, AimDragTurnsTheBallWhichKeepsTheLastTurn) {
    buildHole();
    openHole();
    ASSERT_TRUE(Rotateclub::instance);
    Rotateclub::instance->curRotationY = {0, 30, 0};
    Rotateclub::instance->isarrowrotate = true;
    frames(1);
    expectYaw(yawOf(hole.ball->node().rotation()), 30);
    Rotateclub::instance->isarrowrotate = false;
    // With the drag flag down, the new angle of 50 must be ignored. The ball staying at 30 also
    // shows that ordinary frames do not turn it back to the flag.
    Rotateclub::instance->curRotationY = {0, 50, 0};
    frames(1);
    expectYaw(yawOf(hole.ball->node().rotation()), 30);
}

TEST_F(BallControlTest, DrownedBallStartsAWaterResetEveryFrameInsteadOfReArming) {
    buildHole();
    openHole();
    // A resting ball with this flag set re-arms within a single frame, so the drowned flag has to
    // win over it in each of the three frames.
    ball().isarrowactive = true;
    ball().iswater_drowned = true;
    frames(3);
    EXPECT_EQ(lineCount("waterDrowned"), 3u);
    EXPECT_EQ(lineCount("Grounded"), 0u);
}

TEST_F(BallControlTest, PutterSetUpPlaysOncePerChoiceOfAPutterDistance) {
    buildHole();
    openHole();
    ASSERT_TRUE(SelectShots::instance);
    SelectShots& clubs = *SelectShots::instance;
    clubs.is228 = false;
    clubs.is8_5 = true;
    clubs.isshotclosed = true;  // the panel is still open: not yet
    frames(2);
    EXPECT_EQ(lineCount("isPutter"), 0u);

    clubs.isshotclosed = false;
    frames(1);
    EXPECT_EQ(lineCount("isPutter"), 1u);
    EXPECT_TRUE(traced("trigger varlo isputter"));
    EXPECT_FALSE(shown(hole.interface.clubButton));
    EXPECT_FALSE(shown(hole.interface.shotButton));
    EXPECT_FALSE(shown(hole.interface.powerBar));
    // The distance stays chosen and the panel stays closed through these frames, so only the mark
    // set on entry keeps the set-up from starting again.
    frames(10);
    EXPECT_EQ(lineCount("isPutter"), 1u);
    // Together with the ten frames above, this passes the end of the set-up, which returns the
    // controls without entering putter mode a second time.
    seconds(5.5f);
    EXPECT_TRUE(shown(hole.interface.clubButton));
    EXPECT_TRUE(shown(hole.interface.shotButton));
    EXPECT_TRUE(shown(hole.interface.powerBar));
    EXPECT_EQ(lineCount("isPutter"), 1u);

    // Choosing a putter distance again clears the mark: the next closing enters again.
    ball().isputter_active = false;
    frames(1);
    EXPECT_EQ(lineCount("isPutter"), 2u);
}

TEST_F(BallControlTest, PutterChosenInTheClubPanelEntersPutterModeOnceThePanelCloses) {
    buildHole();
    openHole();
    // These go through the real controls in the order a player needs them. The first "Back" still
    // leaves the panel open; it takes the second one below to close it.
    for (const char* control : {"ShotActive", "Putter_Active", "YD_8_5", "Back"})
        ASSERT_TRUE(hold(control, 1)) << control;
    EXPECT_EQ(lineCount("isPutter"), 0u) << "the panel is still open";
    ASSERT_TRUE(hold("Back", 1));
    EXPECT_EQ(lineCount("isPutter"), 1u);
    EXPECT_FALSE(shown(hole.interface.shotButton));
}

// Golfer placement: each moment turns the selected golfer by its own offset from the ball's yaw
// (the ball faces the flag straight down +z, yaw 0) and stands it at its standing point.
struct PlacementCase {
    // Index of the selected golfer: 0 and 1 exist in the scene, and a higher number selects
    // nobody.
    int golfer;
    float putterEntryYaw;
    float putterEndYaw;
    float reArmYaw;
};

class GolferPlacementTest : public HoleTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(GolferPlacementTest, GolferTurnsAndStandsAtEachMoment) {
    const PlacementCase& row = GetParam();
    // The 1 is the stored "HelpWindow" value of a later installation, so the hole opens without
    // waiting for the instructions to be closed.
    buildHole(1, row.golfer);
    openHole();
    platform::SceneObject* golfers[] = {hole.firstGolfer, hole.secondGolfer};
    platform::Node* stands[] = {ball().camerapos.get(), ball().denrikpos.get()};
    // Checks both golfers each time: the selected one must have the given yaw and stand at its own
    // point, the other must still be at yaw 0. With index 2 neither matches, so both must be
    // untouched.
    auto expectPlaced = [&](float yaw) {
        for (int index = 0; index < 2; ++index) {
            platform::Node& golfer = golfers[index]->node();
            if (index == row.golfer) {
                expectYaw(yawOf(golfer.rotation()), yaw);
                EXPECT_LT(Vector3::distance(golfer.position(), stands[index]->position()), 1e-3f);
            } else {
                expectYaw(yawOf(golfer.rotation()), 0);
            }
        }
    };
    for (platform::SceneObject* golfer : golfers)
        golfer->node().setRotation(platform::Quaternion::identity());

    SelectShots::instance->is228 = false;
    SelectShots::instance->is13 = true;
    frames(1);
    expectPlaced(row.putterEntryYaw);
    seconds(5.6f);
    expectPlaced(row.putterEndYaw);

    // Turned back to zero so that the re-arm has to place the golfer itself. The second golfer has
    // yaw 60 both at the end of the set-up and after the re-arm, so a leftover turn would
    // otherwise pass.
    for (platform::SceneObject* golfer : golfers)
        golfer->node().setRotation(platform::Quaternion::identity());
    // Stands in for a whole stroke: the ball already rests, so the next frame re-arms it.
    ball().isarrowactive = true;  // a launched ball at rest
    frames(1);
    ASSERT_TRUE(log.contains("Grounded"));
    expectPlaced(row.reArmYaw);
    EXPECT_EQ(log.contains("IsputterAnim"), row.golfer == 0 || row.golfer == 1);
}

INSTANTIATE_TEST_SUITE_P(Golfers, GolferPlacementTest,
                         ::testing::Values(PlacementCase{0, 20, 60, 80},
                                           PlacementCase{1, 20, 60, 60},
                                           // No golfer chosen: nobody moves.
                                           PlacementCase{2, 0, 0, 0}),
                         [](const auto& c) {
                             return testsupport::caseName("Golfer", c.param.golfer);
                         });

}  // namespace
}  // namespace gameplay::testing
