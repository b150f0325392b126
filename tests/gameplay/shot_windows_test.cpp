// The shot controls act only when a player could mean them: with a window or panel of the hole in
// the way (the cup's countdown, the continue offer, the failed panel, the pause, the help or
// instructions panel, the water message, an advert on screen), the shot button, the aim arrow and
// the club panel's opening change nothing: no stroke, no points, no record. The handlers are
// called directly, as any way of reaching them would; whether the layout covers them is the
// interface's own concern.
#include <string>
#include <tuple>

#include "OutcomeFixture.h"
#include "platform/ads/AdsService.h"
#include "platform/input/Input.h"

namespace gameplay::testing {
namespace {

enum class Control { ShotButton, AimArrow, ClubPanel };

class ShotWindowTest : public OutcomeTest {
  public:
    // Each opens its window on an opened hole and returns whether it did.
    bool cupCountdown() {
        if (!choosePutter() || !hold("ShotButton", kPuttFrames)) return false;
        if (!runUntilLogged("cup", 180)) return false;
        // The ball comes to rest where the cup put it, and the re-arm runs.
        return runUntilLogged("deactive", 120);
    }
    bool continueOffer() {
        ball().int_Shot = 0;
        frames(2);
        return ball().isvideo;
    }
    bool failedPanel() {
        if (!continueOffer()) return false;
        ball().NoVideo();
        frames(1);
        return traced("trigger FailedPanel isfailed");
    }
    bool pause() {
        ball().Pause();
        return timeScale() == 0;
    }
    bool waterMessage() {
        rollOver(placeVolume("water"));
        seconds(1.0f);
        return traced("trigger WaterMessage iswater");
    }
    bool advert() {
        auto& ads = engine.addService<platform::AdsService>(platform::AdFill::Test);
        ads.screen().present(
            {.traceName = "interstitial", .ended = nullptr, .leftApplication = nullptr});
        return engine.held();
    }

  protected:
    // Lets go of whatever was opened, where the hole allows it, so that a shot taken under it
    // would fly now.
    void closeWindows() {
        if (timeScale() == 0 && shown(hole.interface.pauseWindow)) ball().Continue();
        if (auto* ads = engine.service<platform::AdsService>()) ads->screen().close();
    }

    void use(Control control) {
        switch (control) {
            case Control::ShotButton:
                ball().OnPointerDown();
                frames(20);
                ball().OnPointerUp();
                break;
            case Control::AimArrow:
                engine.input().setAxisOverride("Mouse X", -5);
                Rotateclub::instance->onDrag({});
                engine.input().clearAxisOverride("Mouse X");
                break;
            case Control::ClubPanel:
                SelectShots::instance->ShotActive();
                break;
        }
        frames(1);
    }
};

struct WindowCase {
    const char* name;
    bool (ShotWindowTest::*open)();
};

const WindowCase kWindows[] = {
    {"CupCountdown", &ShotWindowTest::cupCountdown},
    {"ContinueOffer", &ShotWindowTest::continueOffer},
    {"FailedPanel", &ShotWindowTest::failedPanel},
    {"Pause", &ShotWindowTest::pause},
    {"WaterMessage", &ShotWindowTest::waterMessage},
    {"Advert", &ShotWindowTest::advert},
};

using WindowAndControl = std::tuple<WindowCase, Control>;

class ShotWindowCaseTest : public ShotWindowTest,
                           public ::testing::WithParamInterface<WindowAndControl> {};

TEST_P(ShotWindowCaseTest, ControlsUnderAWindowPlayNoShotAndChangeNoRecord) {
    const auto& [window, control] = GetParam();
    buildHoleFrom(test_support::puttingHoleLayout());
    openHole();
    ASSERT_TRUE((this->*window.open)()) << window.name;
    const int shots = ball().int_Shot;
    const int score = ball().score;
    const size_t launches = lineCount("shot " + std::to_string(shots - 1));

    use(control);
    closeWindows();
    seconds(1.5f);

    EXPECT_EQ(ball().int_Shot, shots);
    EXPECT_EQ(lineCount("shot " + std::to_string(shots - 1)), launches);
    EXPECT_EQ(ball().score, score);
    EXPECT_FALSE(ball().ispointer);
    EXPECT_FALSE(Rotateclub::instance->isarrowrotate) << "the aim did not turn";
    EXPECT_FALSE(SelectShots::instance->isshotclosed) << "the club panel stayed closed";
    EXPECT_FALSE(shown(SelectShots::instance->shot.get()));
    if (ball().isLevelclear) {
        // The cleared window opens on time and records the points the hole had at the cup.
        seconds(8.0f);
        ASSERT_TRUE(shown(hole.interface.levelClear));
        EXPECT_EQ(engine.prefs().getInt("level1score00", -1), score);
        EXPECT_FALSE(shown(hole.interface.shotButton)) << "no shot after the cup";
    }
}

std::string controlName(Control control) {
    switch (control) {
        case Control::ShotButton:
            return "ShotButton";
        case Control::AimArrow:
            return "AimArrow";
        case Control::ClubPanel:
            return "ClubPanel";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Windows, ShotWindowCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Values(Control::ShotButton,
                                                              Control::AimArrow,
                                                              Control::ClubPanel)),
                         [](const ::testing::TestParamInfo<WindowAndControl>& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    controlName(std::get<1>(test.param));
                         });

// The instructions of a first visit come before the opening: nothing under them plays.
TEST_F(ShotWindowTest, ControlsUnderTheFirstVisitsInstructionsPlayNoShot) {
    engine.prefs().setInt("HelpWindow", 0);
    engine.prefs().setInt("isfirsthelp", 1);
    hole = test_support::buildTestHole(engine, test_support::puttingHoleLayout());
    frames(2);
    ASSERT_TRUE(traced("trigger InstructionsPanel isinstrct"));
    for (Control control : {Control::ShotButton, Control::AimArrow, Control::ClubPanel})
        use(control);
    seconds(1.5f);
    EXPECT_EQ(ball().int_Shot, 7);
    EXPECT_FALSE(SelectShots::instance->isshotclosed);
    EXPECT_FALSE(Rotateclub::instance->isarrowrotate);
}

// The same controls on an open hole with nothing in the way: a shot is played, so the cases above
// show the windows, not a broken control.
TEST_F(ShotWindowTest, ControlsWithNothingInTheWayPlayTheShot) {
    buildHoleFrom(test_support::puttingHoleLayout());
    openHole();
    use(Control::ClubPanel);
    EXPECT_TRUE(SelectShots::instance->isshotclosed);
    SelectShots::instance->Back();
    use(Control::AimArrow);
    EXPECT_TRUE(Rotateclub::instance->isarrowrotate);
    Rotateclub::instance->onPointerUp({});
    use(Control::ShotButton);
    seconds(1.5f);
    EXPECT_EQ(ball().int_Shot, 6);
}

// A release that no accepted press began plays nothing: the offer's count never goes below 0.
TEST_F(ShotWindowTest, AReleaseWithoutAPressPlaysNoShot) {
    buildHoleFrom(test_support::puttingHoleLayout());
    openHole();
    ball().OnPointerUp();
    seconds(1.5f);
    EXPECT_EQ(ball().int_Shot, 7);
    EXPECT_FALSE(log.contains("pointerUp False"));
}

}  // namespace
}  // namespace gameplay::testing
