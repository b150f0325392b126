// The in-hole controls: the hole's opening on a fresh and on a later installation, the help panel,
// pause and continue, retry, next hole and home.
#include <optional>
#include <string>

#include "gameplay/HoleFixture.h"
#include "gameplay/OutcomeFixture.h"
#include "platform/ads/AdsService.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/CaseName.h"

namespace gameplay::testing {
namespace {

using ControlsTest = HoleTest;
// With the ad facade, whose class-wide objects it forgets afterwards.
using AdvertTest = OutcomeTest;

// What the store's "HelpWindow" does at the hole's creation.
struct OpeningCase {
    std::optional<int> stored;  // none: a fresh installation
    bool instructionsOpen;
    int storedAfter;
    bool opensAtOnce;
};

class OpeningTest : public HoleTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTest, InstructionsOnceThenTheOpeningBeginsAtOnce) {
    const OpeningCase& row = GetParam();
    buildHole(row.stored);
    frames(1);
    EXPECT_EQ(traced("trigger InstructionsPanel isinstrct"), row.instructionsOpen);
    EXPECT_EQ(engine.prefs().getInt("HelpWindow"), row.storedAfter);
    EXPECT_EQ(log.contains("Help11111"), row.stored == 1);
    EXPECT_EQ(log.contains("isinst True"), row.opensAtOnce);
    seconds(7);
    EXPECT_EQ(ball().ishole, row.opensAtOnce);
    EXPECT_EQ(shown(hole.interface.shotButton), row.opensAtOnce);
    if (!row.instructionsOpen) return;
    // The open instructions are the way into the hole.
    ASSERT_TRUE(hold("CloseInstruct", 1));
    seconds(6.1f);
    EXPECT_TRUE(ball().ishole);
    EXPECT_TRUE(shown(hole.interface.shotButton));
}

INSTANTIATE_TEST_SUITE_P(
    Installations, OpeningTest,
    ::testing::Values(OpeningCase{std::nullopt, true, 1, false}, OpeningCase{1, false, 1, true},
                      // Any other value (a damaged store) is a first visit:
                      // otherwise nothing would ever close the wait.
                      OpeningCase{0, true, 1, false}, OpeningCase{2, true, 1, false},
                      OpeningCase{-1, true, 1, false}),
    [](const auto& c) { return testsupport::caseName("Stored", c.param.stored); });

TEST_F(ControlsTest, FreshInstallationOpensOnceTheInstructionsAreClosed) {
    buildHole(std::nullopt);
    frames(2);
    ASSERT_TRUE(hold("CloseInstruct", 1));
    EXPECT_TRUE(log.contains("isinstrctClose True"));
    EXPECT_TRUE(traced("trigger InstructionsPanel isinstrctclose"));
    EXPECT_TRUE(log.contains("isinst True"));
    // 1.9 s and then 0.2 s more bracket the banner's two-second wait: absent at 1.9, shown by 2.1.
    // The hole itself opens later still, within the 4 s after that.
    seconds(1.9f);
    EXPECT_FALSE(traced("trigger HoleBanner ishole"));
    seconds(0.2f);
    EXPECT_TRUE(traced("trigger HoleBanner ishole"));
    EXPECT_FALSE(ball().ishole);
    seconds(4);
    EXPECT_TRUE(ball().ishole);
    EXPECT_TRUE(traced("trigger HoleBanner isholeclose"));
    EXPECT_TRUE(shown(hole.interface.clubButton));
    EXPECT_TRUE(shown(hole.interface.shotButton));
    EXPECT_TRUE(shown(hole.interface.powerBar));

    // The help panel follows a second after the banner closes, once per installation.
    EXPECT_FALSE(traced("trigger HelpPanel ishelp"));
    seconds(1.1f);
    EXPECT_TRUE(traced("trigger HelpPanel ishelp"));
    // This stored 1 is what the next test sets by hand to stand for an installation that has
    // already seen the panel.
    EXPECT_EQ(engine.prefs().getInt("isfirsthelp"), 1);
    ASSERT_TRUE(hold("CloseHelp", 1));
    EXPECT_TRUE(traced("trigger HelpPanel ishelpclose"));
}

// Closing the instructions is an ad break: the hole is held behind the advert, and its opening
// (the banner two seconds after the close) runs only once the advert has gone.
TEST_F(AdvertTest, TheOpeningWaitsBehindTheAdvertOfTheInstructionsClose) {
    auto& ads = engine.addService<platform::AdsService>(platform::AdFill::Test);
    engine.build([&] { engine.createObject("QuorbixSdk").addComponent<QuorbixSdk>(); });
    buildHole(std::nullopt);
    seconds(2);  // the adverts load behind the instructions
    ASSERT_TRUE(hold("CloseInstruct", 1));
    ASSERT_TRUE(ads.screen().showing());
    const double gameTime = engine.clock().time();
    seconds(10);
    EXPECT_EQ(engine.clock().time(), gameTime);
    EXPECT_FALSE(traced("trigger HoleBanner ishole"));
    EXPECT_FALSE(ball().ishole);

    ads.screen().close();
    seconds(1.9f);
    EXPECT_FALSE(traced("trigger HoleBanner ishole"));
    seconds(0.2f);
    EXPECT_TRUE(traced("trigger HoleBanner ishole"));
}

TEST_F(ControlsTest, HelpPanelIsNotShownAgain) {
    engine.prefs().setInt("isfirsthelp", 1);
    buildHole();
    openHole();
    // Two seconds are well past the 1.1 s within which a first help panel appears on an open hole,
    // so its absence means that it was held back.
    seconds(2);
    EXPECT_TRUE(ball().ishole);
    EXPECT_FALSE(traced("trigger HelpPanel ishelp"));
}

// Pause is refused during the opening and while the shot button is held.
struct PauseCase {
    bool opened;
    bool holding;
    bool pauses;
};

class PauseTest : public HoleTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTest, PauseOnlyOnceTheHoleHasOpenedAndTheShotButtonIsUp) {
    const PauseCase& row = GetParam();
    buildHole();
    frames(1);
    // The opening takes about six seconds; the check below ends the case early if the hole is not
    // in the state that the row asks for.
    if (row.opened) seconds(6.1f);
    ASSERT_EQ(ball().ishole, row.opened);
    if (row.holding) {
        ASSERT_TRUE(press("ShotButton"));
    }
    frames(1);
    // The method is called directly, so the refusal has to come from the controller itself and not
    // from a hidden or covered button. A refused call leaves no trace: time scale 1, no window and
    // no click.
    ball().Pause();  // as the pause button or the back key
    EXPECT_EQ(engine.clock().timeScale(), row.pauses ? 0.0f : 1.0f);
    EXPECT_EQ(shown(hole.interface.pauseWindow), row.pauses);
    EXPECT_EQ(traced("sound Sound click"), row.pauses);
}

INSTANTIATE_TEST_SUITE_P(Moments, PauseTest,
                         ::testing::Values(PauseCase{false, false, false},
                                           PauseCase{true, true, false},
                                           PauseCase{true, false, true}),
                         [](const auto& c) {
                             return testsupport::caseName(
                                 std::string(c.param.opened ? "Opened" : "Closed") +
                                 (c.param.holding ? "Holding" : "Released"));
                         });

TEST_F(ControlsTest, PauseCoversTheControlsAndHoldsTheLaunchUntilContinue) {
    buildHole();
    openHole();
    // Letting go of the button starts the one-second wait before the launch, so the pause that
    // follows falls inside that wait with the shot still pending.
    ASSERT_TRUE(hold("ShotButton", 5));
    ASSERT_TRUE(hold("Pause", 1));
    ASSERT_EQ(engine.clock().timeScale(), 0.0f);
    EXPECT_FALSE(press("ShotButton")) << "the pause window covers the shot button";
    // Three seconds would be ample for the launch if its wait ran on real time; at time scale 0 it
    // stands still.
    seconds(3);
    EXPECT_FALSE(log.contains("shot 6"));
    ASSERT_TRUE(hold("Continue", 1));
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_FALSE(shown(hole.interface.pauseWindow));
    // 1.1 s covers a whole launch wait, however much of it had passed before the pause.
    seconds(1.1f);
    EXPECT_TRUE(log.contains("shot 6"));
}

struct NextCase {
    std::optional<int> counter;  // the setup menu's hole counter; none: no menu was passed
    int stored;
    int advanced;
    const char* nextScene;
};

class NextTest : public HoleTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextTest, NextStoresTheAdvancedHoleNumberBeforeTheReload) {
    const NextCase& row = GetParam();
    engine.prefs().setInt("nextsceneload", row.stored);
    loadCourseScene();
    std::shared_ptr<HomeButns> menu;
    if (row.counter) {
        // The setup menu passed on the way here: its first frame is long over.
        auto& object = engine.createObject("Menu");
        engine.keepAcrossLoads(object);
        menu = object.addComponent<HomeButns>().sharedAs<HomeButns>();
    }
    frames(1);
    if (menu) {
        menu->next_int = *row.counter;
        HomeButns::instance = menu;
        game::CourseChoice::published = menu;
    }
    engine.prefs().setInt("nextsceneload", row.stored);
    auto before = hole.controller;
    engine.clock().setTimeScale(0);  // the cleared window stops the game

    before->Next();
    EXPECT_EQ(engine.prefs().getInt("nextsceneload"), row.advanced);
    EXPECT_TRUE(log.contains("isnext " + std::to_string(row.advanced)));
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_TRUE(before->isNext);
    if (menu) {
        EXPECT_EQ(menu->next_int, row.advanced);
    }
    EXPECT_EQ(log.contains("Level10"), std::string(row.nextScene) == "Home");

    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), row.nextScene);
    if (std::string(row.nextScene) == "Mode1") {
        EXPECT_NE(BallControl::instance, before);
        EXPECT_EQ(BallControl::instance->int_Shot, 7);
        frames(1);
        EXPECT_EQ(hole.interface.holeNumber->text(), std::to_string(row.advanced + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, NextTest,
                         ::testing::Values(NextCase{3, 3, 4, "Mode1"},
                                           // The tenth hole ends the course.
                                           NextCase{9, 9, 10, "Home"},
                                           NextCase{std::nullopt, 2, 3, "Mode1"}),
                         [](const auto& c) {
                             return testsupport::caseName("Counter", c.param.counter);
                         });

TEST_F(ControlsTest, RetryPlaysTheSameHoleAgainWithAllItsShots) {
    engine.prefs().setInt("nextsceneload", 4);
    loadCourseScene();
    frames(1);
    auto before = hole.controller;
    // Both counters are moved off their starting values, so the 7 shots and 0 drownings checked
    // below show a fresh controller and not leftovers.
    before->int_Shot = 2;
    before->drowned_int = 1;
    engine.clock().setTimeScale(0);
    before->Retry();
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Mode1");
    ASSERT_NE(BallControl::instance, before);
    EXPECT_EQ(BallControl::instance->int_Shot, 7);
    EXPECT_EQ(BallControl::instance->drowned_int, 0);
    frames(1);
    // Unlike Next, Retry leaves the stored number alone: 4 before and after, shown as hole 5.
    EXPECT_EQ(engine.prefs().getInt("nextsceneload"), 4);
    EXPECT_EQ(hole.interface.holeNumber->text(), "5");
}

TEST_F(ControlsTest, HolePausesTheMusicAndHomeResumesIt) {
    auto& music = engine.createObject("BGMusic");
    // The music object has to outlive two scene changes, into the course and then Home, for the
    // `source` reference to stay valid to the end of the test.
    engine.keepAcrossLoads(music);
    auto& source = music.addComponent<platform::AudioSource>();
    source.setClip(platform::AudioClip::silent("theme", 600));
    source.setLoop(true);
    music.addComponent<BGSoundScript>();
    frames(1);
    source.play();
    ASSERT_TRUE(source.isPlaying());

    loadCourseScene();
    EXPECT_TRUE(source.isPaused());
    frames(1);
    engine.clock().setTimeScale(0);
    hole.controller->Home();
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    // The music resumes within the call to Home, before the scene has changed; the last check
    // shows that it plays on through the change.
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Home");
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace gameplay::testing
