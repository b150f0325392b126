// The chain of scenes: the logo fade into "Home", the level-page buttons by build index, the back
// key in each scene, the course scene's hole choice, and the whole way from the logo to a hole.
#include <optional>
#include <string>

#include "menus/MenuFixture.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "support/CaseName.h"

namespace menus::testing {
namespace {

using SceneFlowTest = MenuTest;

// The cover fades out over the first second, stays at zero until 3 s and fades in over the fourth,
// so its alpha is 0.5 at both 0.5 s and 3.5 s.
TEST_F(SceneFlowTest, LogoCoverClearsStaysClearThenClosesAndHomeLoadsOnceClosed) {
    frameLength = 0.25f;  // frames land on the moments below exactly
    enter("Logo");
    platform::Ref<platform::CanvasGroup> cover = engine.findComponent<platform::CanvasGroup>();
    // Held as a Ref so that the last check can see it turn empty once loading Home has removed the
    // logo's scene.
    ASSERT_TRUE(cover);
    // Game time after each frame, and the cover's alpha then.
    const std::pair<double, float> moments[] = {{0.5, 0.5f}, {1.0, 0},    {2.5, 0},
                                                {3.0, 0},    {3.5, 0.5f}, {3.75, 0.75f}};
    for (const auto& [time, alpha] : moments) {
        // Steps of 0.25 s are exact in binary, so the clock meets each moment without rounding:
        // two frames reach 0.5 and two more reach 1.0.
        while (engine.clock().time() < time)
            frames(1);
        SCOPED_TRACE(time);
        EXPECT_FLOAT_EQ(cover->alpha(), alpha);
        EXPECT_EQ(scene(), "Logo");
    }
    frames(1);  // 4 s: the cover reads back fully closed
    EXPECT_EQ(scene(), "Home");
    EXPECT_EQ(log.count("Change the Scene.."), 1u);
    EXPECT_FALSE(cover);
}

// At 60 frames a second, 239 frames make about 3.98 s and the 240th makes 4 s, so a change one
// frame early or late fails here.
TEST_F(SceneFlowTest, LogoAtSixtyFramesASecondChangesOnTheFrameThatReachesFourSeconds) {
    enter("Logo");
    frames(239);
    EXPECT_EQ(scene(), "Logo");
    frames(1);
    EXPECT_EQ(scene(), "Home");
}

struct LevelPageCase {
    const char* button;
    const char* scene;
    bool advert;
};

class LevelPageTest : public MenuTest, public ::testing::WithParamInterface<LevelPageCase> {};

TEST_P(LevelPageTest, ChangesByBuildIndexStoresItClicksAndOffersAnAdvertOnTheWayToOne) {
    const LevelPageCase& row = GetParam();
    withAdverts();
    enter("Home");
    frames(1);
    // Stopping the clock first makes the later check for 1.0 show that the button restores the
    // time scale, not that it was running already.
    engine.clock().setTimeScale(0);
    ASSERT_TRUE(tap(row.button));
    EXPECT_EQ(scene(), row.scene);
    // The expected number is looked up from the scene's name, so the check holds whatever position
    // the scene has in the build order.
    EXPECT_EQ(stored("ModeNo"), engine.scenes().indexOf(row.scene));
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_EQ(count("sound Sound click"), 1u);
    EXPECT_EQ(count("ad shown interstitial"), row.advert ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelPageTest,
                         ::testing::Values(LevelPageCase{"SceneChange1", "Home", true},
                                           LevelPageCase{"SceneChange2", "Course", false}),
                         [](const auto& c) { return testsupport::caseName(c.param.button); });

// Of these three scenes only Course reacts, by going back to Home; Logo and Home stay as they are,
// and the clock keeps running in each.
TEST_F(SceneFlowTest, BackKeyLeavesOnlyTheSetupMenu) {
    const std::pair<const char*, const char*> cases[] = {
        {"Logo", "Logo"}, {"Home", "Home"}, {"Course", "Home"}};
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(from);
        enter(from);
        frames(2);
        backKey();
        EXPECT_EQ(scene(), to);
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    }
}

TEST_F(SceneFlowTest, BackKeyInACourseOnlyAsksTheHoleToPause) {
    enter("Mode1");
    auto* pauseWindow = BallControl::instance->pauseWindow.get();
    ASSERT_TRUE(pauseWindow);
    // During the hole's opening the hole refuses.
    frames(2);
    backKey();
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_FALSE(pauseWindow->activeSelf());
    // Seven seconds of frames let the opening finish. The assertion on ishole confirms it, because
    // a key press before that point is refused and the checks below would fail for the wrong
    // reason.
    frames(7 * 60);
    ASSERT_TRUE(BallControl::instance->ishole);
    backKey();
    EXPECT_EQ(scene(), "Mode1");
    EXPECT_EQ(engine.clock().timeScale(), 0.0f);
    EXPECT_TRUE(pauseWindow->activeSelf());
}

TEST_F(SceneFlowTest, ACourseSceneAfterTheLastHoleBuildsTheFirstOneWithAWayOut) {
    enter("Mode1");
    frames(7 * 60);
    // Kept to compare after the reload: a different instance shows that the scene was built anew
    // and the old hole was not simply carried on.
    auto previous = BallControl::instance;
    ASSERT_TRUE(previous->ishole);
    engine.prefs().setInt("nextsceneload", 10);  // what the tenth hole's next button leaves
    engine.scenes().loadScene("Mode1");
    frames(7 * 60);
    ASSERT_TRUE(BallControl::instance);
    EXPECT_NE(BallControl::instance, previous);
    EXPECT_TRUE(shown("HoleTemplate0"));
    EXPECT_EQ(stored("nextsceneload"), 0);
    // A stopped clock after the key shows that the rebuilt hole has finished its opening and
    // accepts a pause.
    backKey();
    EXPECT_EQ(engine.clock().timeScale(), 0.0f);
}

struct HoleChoiceCase {
    std::optional<int> stored;  // none: a first run, nothing stored
    int built;                  // the template built
};

class HoleChoiceTest : public MenuTest, public ::testing::WithParamInterface<HoleChoiceCase> {};

TEST_P(HoleChoiceTest, CourseSceneBuildsTheStoredTemplateOnly) {
    const HoleChoiceCase& row = GetParam();
    // The number has to be stored before the scene is entered, because the template is chosen
    // while the scene is being built.
    if (row.stored) engine.prefs().setInt("nextsceneload", *row.stored);
    enter("Mode1");
    ASSERT_TRUE(Load_Level::instance);
    for (int i = 0; i < 10; ++i) {
        // Checking all ten indices proves that one template is built and the other nine are not:
        // with 7 stored, only HoleTemplate7 is shown and only Scene7 is logged.
        const bool expected = row.built == i;
        EXPECT_EQ(shown("HoleTemplate" + std::to_string(i)), expected) << i;
        EXPECT_EQ(log.contains("Scene" + std::to_string(i)), expected) << i;
    }
    auto* marker = engine.find("HoleTemplate" + std::to_string(row.built));
    ASSERT_TRUE(marker);
    // Each template keeps its own place along x, so template 7 stands seven spacings from the
    // origin and template 0 at the origin.
    EXPECT_FLOAT_EQ(marker->node().position().x,
                    test_support::kHoleTemplateSpacing * static_cast<float>(row.built));
    EXPECT_EQ(marker->node().parent(), nullptr);
    EXPECT_TRUE(BallControl::instance);
    // A number outside the course is said once and replaced, so the hole plays as the first.
    const bool outside = row.stored && row.stored != row.built;
    const std::string notice = "Stored hole number " + std::to_string(row.stored.value_or(0)) +
                               " is outside the course: building the first hole";
    EXPECT_EQ(log.count(notice), outside ? 1u : 0u);
    // The default of 0 lets the first-run case pass whether or not the scene writes the key.
    EXPECT_EQ(engine.prefs().getInt("nextsceneload", 0), row.built);
}

// The values sit on both sides of the valid range 0 to 9: 9 is the last hole, while 10 and -1 are
// the nearest numbers outside it.
INSTANTIATE_TEST_SUITE_P(Stored, HoleChoiceTest,
                         ::testing::Values(HoleChoiceCase{std::nullopt, 0}, HoleChoiceCase{7, 7},
                                           HoleChoiceCase{9, 9}, HoleChoiceCase{10, 0},
                                           HoleChoiceCase{-1, 0}, HoleChoiceCase{1000000, 0}),
                         [](const ::testing::TestParamInfo<HoleChoiceCase>& test) {
                             const auto& stored = test.param.stored;
                             if (!stored) return std::string("NothingStored");
                             // Test names may not contain a minus sign, so -1 becomes
                             // StoredMinus1.
                             return (*stored < 0 ? "StoredMinus" : "Stored") +
                                    std::to_string(*stored < 0 ? -*stored : *stored);
                         });

TEST_F(SceneFlowTest, FromTheLogoThroughTheMenusToTheFirstHole) {
    enter("Logo");
    frames(240);
    ASSERT_EQ(scene(), "Home");
    frames(1);
    ASSERT_TRUE(tap("SceneChange2"));
    ASSERT_EQ(scene(), "Course");
    frames(1);
    ASSERT_TRUE(tap("Next"));
    // The loop stops on the frame that leaves Course and gives up after ten, so a load that never
    // finishes fails the assertion below instead of hanging the test.
    for (int i = 0; i < 10 && scene() == "Course"; ++i)
        frames(1);
    ASSERT_EQ(scene(), "Mode1");
    EXPECT_TRUE(shown("HoleTemplate0"));
    ASSERT_TRUE(BallControl::instance);
    frames(7 * 60);
    EXPECT_TRUE(BallControl::instance->ishole);
}

}  // namespace
}  // namespace menus::testing
