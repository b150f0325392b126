// The course load behind the progress bar: the bar follows the load and jumps to full once only
// the activation is left, the course flags steer which course loads and are cleared as it begins,
// and a second press while a load is under way starts no second load.
#include <memory>
#include <string>

#include "menus/MenuFixture.h"
#include "platform/ui/Scrollbar.h"

namespace menus::testing {
namespace {

class LoadingScreenTest : public MenuTest {
  protected:
    void SetUp() override {
        enter("Course");
        frames(1);
        ASSERT_TRUE(HomeButns::instance && LoadingScreen::instance);
        menu = HomeButns::instance;
        // Held beyond the menu's scene, to read what the bar showed last.
        bar = LoadingScreen::instance->slider.get()->sharedAs<platform::Scrollbar>();
        panel = LoadingScreen::instance->LoadScreenObj.get();
    }

    size_t progressLines() const {
        size_t found = 0;
        for (const auto& line : log.lines())
            found += line.rfind("Scrollbar", 0) == 0 ? 1 : 0;
        return found;
    }

    std::shared_ptr<HomeButns> menu;
    std::shared_ptr<platform::Scrollbar> bar;
    platform::SceneObject* panel = nullptr;
};

TEST_F(LoadingScreenTest, BarShowsTheRawProgressThenJumpsToFullAndTheCourseTakesOver) {
    ASSERT_FALSE(panel->activeSelf());
    engine.clock().setTimeScale(0.5f);
    ASSERT_TRUE(tap("Next"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(count("sound Sound click"), 1u);
    // Each frame: the progress the load reported, and the bar's size after the routine's step.
    const std::pair<const char*, float> steps[] = {
        {"Scrollbar0", 0}, {"Scrollbar0.3", 0.3f}, {"Scrollbar0.6", 0.6f}};
    for (const auto& [line, size] : steps) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(log.contains(line));
        EXPECT_FLOAT_EQ(bar->size(), size);
        EXPECT_EQ(scene(), "Course");
        EXPECT_EQ(engine.clock().timeScale(), 0.5f);
        frames(1);
    }
    // Held at 0.9 with its activation forbidden: the bar jumps to full, the course loads.
    EXPECT_TRUE(log.contains("Scrollbar0.9"));
    EXPECT_FLOAT_EQ(bar->size(), 1);
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_EQ(scene(), "Mode1");
    EXPECT_EQ(progressLines(), 4u);
    frames(3);
    EXPECT_EQ(progressLines(), 4u);  // the routine ended with the menu's scene
}

TEST_F(LoadingScreenTest, BothCourseFlagsLoadTheFirstCourseAndClearOnlyItsFlag) {
    menu->isSelect_Golfcource_2 = true;
    ASSERT_TRUE(tap("Next"));
    frames(4);
    EXPECT_EQ(scene(), "Mode1");
    EXPECT_FALSE(menu->isSelect_Golfcource_1);
    EXPECT_TRUE(menu->isSelect_Golfcource_2);
}

TEST_F(LoadingScreenTest, NoCourseFlagAndNoLoadLeavesThePanelShownAndLoadsNothing) {
    menu->isSelect_Golfcource_1 = false;
    ASSERT_TRUE(tap("Next"));
    frames(10);
    EXPECT_EQ(scene(), "Course");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(progressLines(), 0u);
}

TEST_F(LoadingScreenTest, SecondPressDuringTheLoadPollsTheSameLoad) {
    ASSERT_TRUE(tap("Next"));
    frames(1);
    EXPECT_EQ(log.count("Scrollbar0.3"), 1u);
    // The panel now covers the button; a button bound elsewhere could still call it.
    menu->Next();
    EXPECT_EQ(log.count("Scrollbar0.6"), 1u);
    frames(2);
    // Both routines follow the one load through, each allowing its activation.
    EXPECT_EQ(log.count("Scrollbar0.6"), 3u);
    EXPECT_EQ(log.count("Scrollbar0.9"), 2u);
    EXPECT_EQ(scene(), "Mode1");
    EXPECT_EQ(count("scene Mode1"), 1u);
    EXPECT_EQ(count("scene Mode2"), 0u);
}

}  // namespace
}  // namespace menus::testing
