// The shot: the power loop per carry distance, the points per fill band, the release and the
// launch one second later.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/HoleFixture.h"
#include "support/CaseName.h"

namespace gameplay::testing {
namespace {

// Chooses one distance, as the club panel leaves its nine flags.
void choose(bool SelectShots::*distance) {
    SelectShots& clubs = *SelectShots::instance;
    for (bool SelectShots::*flag : {&SelectShots::is228, &SelectShots::is250, &SelectShots::is274,
                                    &SelectShots::is142, &SelectShots::is170, &SelectShots::is195,
                                    &SelectShots::is5_5, &SelectShots::is8_5, &SelectShots::is13}) {
        clubs.*flag = false;
    }
    clubs.*distance = true;
}

struct PowerFrame {
    float zforce;
    float yforce;
    bool emptying;
};

class ShotTest : public HoleTest {
  protected:
    // An opened hole with a distance chosen and the club panel closed (no putter mode).
    void openWith(bool SelectShots::*distance) {
        buildHole();
        openHole();
        ASSERT_TRUE(SelectShots::instance);
        choose(distance);
        ball().isputter_active = true;
        frames(1);
    }
    // Holds the shot button (pressed between frames) and records the power after each frame.
    std::vector<PowerFrame> holdFor(int count) {
        std::vector<PowerFrame> recorded;
        ball().OnPointerDown();
        for (int i = 0; i < count; ++i) {
            frames(1);
            recorded.push_back({ball().zforce, ball().yforce, ball().isfillamount});
        }
        return recorded;
    }
};

struct PowerLoopCase {
    const char* name;
    bool SelectShots::*distance;
    float frameLength;
    float firstZforce;
    float upperBound;
    float buildUpLift;
    float lowerBound;
    float fallOffLift;
    // Whether the bar empties slowly enough, at this frame length, for the force to sink all the
    // way down to the lower bound.
    bool reachesLowerBound;
};

class PowerLoopTest : public ShotTest, public ::testing::WithParamInterface<PowerLoopCase> {};

TEST_P(PowerLoopTest, ForceClimbsToTheUpperBoundAndSinksTowardsTheLowerOne) {
    const PowerLoopCase& row = GetParam();
    frameLength = row.frameLength;
    openWith(row.distance);
    // A whole loop: the bar fills in 2.5 s and empties in 2 s; then a few frames more.
    const int loopFrames = static_cast<int>(4.5f / row.frameLength) + 10;
    std::vector<PowerFrame> power = holdFor(loopFrames);

    EXPECT_EQ(power.front().zforce, row.firstZforce);
    EXPECT_EQ(power.front().yforce, row.buildUpLift);
    auto firstEmptying = std::find_if(power.begin(), power.end(),
                                      [](const PowerFrame& frame) { return frame.emptying; });
    ASSERT_NE(firstEmptying, power.end()) << "the bar never filled";
    auto refilled = std::find_if(firstEmptying, power.end(),
                                 [](const PowerFrame& frame) { return !frame.emptying; });
    ASSERT_NE(refilled, power.end()) << "the bar never emptied";

    // Filling: the force climbs to the upper bound and stays there.
    for (auto frame = power.begin(); frame != firstEmptying; ++frame) {
        EXPECT_LE(frame->zforce, row.upperBound);
        EXPECT_EQ(frame->yforce, row.buildUpLift);
    }
    EXPECT_EQ((firstEmptying - 1)->zforce, row.upperBound);
    // The frame in which the bar becomes full already sinks.
    EXPECT_EQ(firstEmptying->zforce, row.upperBound - 5);
    float lowest = row.upperBound;
    for (auto frame = firstEmptying; frame != refilled; ++frame) {
        EXPECT_GE(frame->zforce, row.lowerBound);
        EXPECT_EQ(frame->yforce, row.fallOffLift);
        lowest = std::min(lowest, frame->zforce);
    }
    if (row.reachesLowerBound) {
        EXPECT_EQ(lowest, row.lowerBound);
    }
    // Empty again: the force climbs from where it sank to.
    ASSERT_NE(refilled + 1, power.end());
    EXPECT_EQ((refilled + 1)->zforce, std::min(refilled->zforce + 50, row.upperBound));
}

INSTANTIATE_TEST_SUITE_P(
    Distances, PowerLoopTest,
    ::testing::Values(
        PowerLoopCase{"wood228", &SelectShots::is228, 1.0f / 60, 150, 1160, 700, 810, 700, true},
        PowerLoopCase{"wood274", &SelectShots::is274, 1.0f / 60, 150, 1800, 720, 900, 720, false},
        // At 120 frames a second the bar empties over 240 frames: 1800 sinks all the way.
        PowerLoopCase{"wood274Fast", &SelectShots::is274, 1.0f / 120, 150, 1800, 720, 900, 720,
                      true},
        PowerLoopCase{"iron142", &SelectShots::is142, 1.0f / 60, 150, 720, 540, 360, 270, true},
        PowerLoopCase{"iron170", &SelectShots::is170, 1.0f / 60, 150, 800, 620, 450, 360, true},
        PowerLoopCase{"putter5_5", &SelectShots::is5_5, 1.0f / 60, 150, 1180, 0, 490, 0, false}),
    [](const ::testing::TestParamInfo<PowerLoopCase>& test) { return test.param.name; });

TEST_F(ShotTest, ThirteenYardsLogsTheForceBeforeItsBound) {
    openWith(&SelectShots::is13);
    holdFor(1);
    auto lines = log.lines();
    auto at = std::find(lines.begin(), lines.end(), "down  150");
    ASSERT_NE(at, lines.end());
    ASSERT_LT(at + 2, lines.end());
    EXPECT_EQ(*(at + 1), "13");
    EXPECT_EQ(*(at + 2), "zforce 150");
}

struct PointsCase {
    float fill;
    int points;
};

class PointsTest : public ShotTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsTest, PointsPerFrameFollowTheFillBand) {
    openWith(&SelectShots::is228);
    ball().FillAmount = GetParam().fill;
    const int before = ball().score;
    frames(2);
    EXPECT_EQ(ball().score - before, 2 * GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(FillBands, PointsTest,
                         ::testing::Values(PointsCase{0.75f, 3}, PointsCase{0.7f, 3},
                                           PointsCase{0.5f, 1}, PointsCase{0.2f, 1},
                                           PointsCase{0.1f, 0}, PointsCase{0.0f, 0}),
                         [](const auto& c) {
                             return testsupport::caseName(
                                 "Fill" + std::to_string(std::lround(c.param.fill * 100)));
                         });

TEST_F(ShotTest, PressAndReleaseBetweenTwoFramesLaunchTheStoredValues) {
    openWith(&SelectShots::is228);
    ball().OnPointerDown();
    ball().OnPointerUp();
    ASSERT_TRUE(runUntilLogged("shot 6", 70));
    EXPECT_EQ(ball().zforce, 100);
    EXPECT_EQ(ball().yforce, 0);
    EXPECT_FALSE(log.contains("down  150"));
    // The push acts in the next physics step: 100 units forward on a 1 kg ball for 0.02 s give
    // 2 m/s along the flag line (less what the green's friction takes in that step), no lift.
    for (int i = 0; i < 3 && body().velocity().length() < 0.01f; ++i)
        frames(1);
    platform::Vector3 velocity = body().velocity();
    EXPECT_NEAR(velocity.z, 2.0f, 0.15f);
    EXPECT_NEAR(velocity.x, 0.0f, 0.05f);
    EXPECT_NEAR(velocity.y, 0.0f, 0.1f);
}

TEST_F(ShotTest, PointsKeepGrowingUntilTheLaunchEmptiesTheBar) {
    openWith(&SelectShots::is228);
    holdFor(100);  // about two thirds full: one point a frame
    ball().OnPointerUp();
    const int atRelease = ball().score;
    seconds(0.5f);
    EXPECT_GT(ball().score, atRelease);
    seconds(0.6f);
    ASSERT_TRUE(log.contains("shot 6"));
    const int atLaunch = ball().score;
    EXPECT_EQ(hole.interface.score->text(), std::to_string(atLaunch));
    EXPECT_TRUE(log.contains("score " + std::to_string(atLaunch)));
    EXPECT_EQ(ball().FillAmount, 0);
    EXPECT_EQ(hole.interface.powerFill->fillAmount(), 0);
    frames(30);
    EXPECT_EQ(ball().score, atLaunch);
}

TEST_F(ShotTest, ShotLetGoWhileTheBarEmptiesStartsTheNextPressAtTheLowerBound) {
    openWith(&SelectShots::is228);
    std::vector<PowerFrame> power = holdFor(160);
    ASSERT_TRUE(power.back().emptying);
    ball().OnPointerUp();
    ASSERT_TRUE(runUntilLogged("Grounded", 60 * 30));
    ball().isarrowactive = false;  // the aim's hand-over ends the re-arm
    frames(1);
    ASSERT_EQ(ball().zforce, 0);

    power = holdFor(3);
    EXPECT_EQ(power[0].zforce, 810);
    EXPECT_EQ(power[0].yforce, 700);
    EXPECT_FALSE(power[0].emptying);
    EXPECT_EQ(power[1].zforce, 860);
    EXPECT_EQ(power[2].zforce, 910);
}

struct SwingCase {
    int golfer;
    const char* swing;  // the trigger event, or empty for none
};

class ReleaseTest : public HoleTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(ReleaseTest, ReleaseSwingsTheGolferAndLaunchesOneSecondLater) {
    const SwingCase& row = GetParam();
    buildHole(1, row.golfer);
    openHole();
    engine.prefs().setInt("HelpWindow", 0);
    ASSERT_TRUE(press("ShotButton"));
    frames(5);
    EXPECT_TRUE(ball().ispointer);
    release();
    frames(1);
    EXPECT_TRUE(log.contains("pointerUp False"));
    EXPECT_EQ(engine.prefs().getInt("HelpWindow"), 1);
    EXPECT_EQ(CameraDirection::instance->rotationDamping, 0);
    EXPECT_FALSE(hole.interface.shotButton->activeSelf());
    EXPECT_FALSE(hole.interface.powerBar->activeSelf());
    EXPECT_FALSE(hole.interface.clubButton->activeSelf());
    EXPECT_EQ(traced("trigger varlo isgolf"), std::string(row.swing) == "varlo");
    EXPECT_EQ(traced("trigger denrik isgolf"), std::string(row.swing) == "denrik");

    seconds(0.6f);
    EXPECT_FALSE(traced("sound Sound stroke"));
    EXPECT_FALSE(log.contains("shot 6"));
    seconds(0.2f);
    EXPECT_TRUE(traced("sound Sound stroke"));
    seconds(0.25f);
    EXPECT_TRUE(log.contains("shot 6"));
    EXPECT_TRUE(ball().isarrowactive);
    EXPECT_FALSE(ball().isground);
    EXPECT_EQ(ball().levelcounter_failed, 1);
    EXPECT_FALSE(hole.arrow->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Golfers, ReleaseTest,
                         ::testing::Values(SwingCase{0, "varlo"}, SwingCase{1, "denrik"},
                                           SwingCase{5, ""}),
                         [](const auto& c) {
                             return testsupport::caseName("Golfer", c.param.golfer);
                         });

}  // namespace
}  // namespace gameplay::testing
