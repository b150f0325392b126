// A round as a player lives it across the game's scenes: the title menu offers to continue a
// round that is under way and goes straight to its next hole with the stored golfer and weather;
// the display and the cleared window count strokes against par over the round; and an upright
// screen covers the game and holds it until the phone is turned back.
#include <gtest/gtest.h>

#include <string>

#include "content/BuildList.h"
#include "menus/MenuFixture.h"
#include "menus/PortraitScreen.h"
#include "menus/levle_page.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Screen.h"
#include "platform/ui/Text.h"

namespace {

using menus::testing::MenuTest;

class RoundTest : public MenuTest {
  protected:
    RoundTest() { engine.scenes().setBuildList(content::buildList()); }
    ~RoundTest() override {
        platform::Screen::setSize(platform::Screen::kReferenceWidth,
                                  platform::Screen::kReferenceHeight);
    }

    std::string textOf(const std::string& name) {
        platform::SceneObject* object = objectNamed(name);
        const auto* text = object ? object->getComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<no text " + name + ">";
    }
    bool pressable(const std::string& name) {
        return engine.ensureService<platform::EventSystem>().locateControl(name).has_value();
    }
};

TEST_F(RoundTest, ContinueShowsOnlyWhileARoundIsUnderWay) {
    struct Case {
        const char* name;
        int storedHole;  // -1: none stored
        bool offered;
    };
    const Case cases[] = {
        {"a fresh installation", -1, false},
        {"a round not yet past its first hole", 0, false},
        {"the second hole next", 1, true},
        {"the last hole next", 9, true},
        {"a course played to its end", 10, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.storedHole >= 0) engine.prefs().setInt("nextsceneload", test.storedHole);
        enter("Home");
        frames(1);
        EXPECT_EQ(pressable("Continue"), test.offered);
        EXPECT_TRUE(pressable("SceneChange2")) << "a new round can always be started";
        EXPECT_EQ(levle_page::roundInProgress(), test.offered);
    }
}

TEST_F(RoundTest, ContinueGoesToTheNextHoleOfTheStoredCourseWithTheStoredChoices) {
    engine.prefs().setInt("nextsceneload", 3);
    engine.prefs().setInt("HighMeadows", 1);
    engine.prefs().setInt("PebbleBeach", 0);
    engine.prefs().setInt("PreferedModel", 1);
    engine.prefs().setInt("Weather_set", 1);
    enter("Home");
    frames(1);
    ASSERT_TRUE(tap("Continue"));
    EXPECT_EQ(scene(), "Mode2");
    frames(2);
    EXPECT_EQ(textOf("HoleText"), "4");
    EXPECT_EQ(textOf("WeatherText"), "Rainy");
    EXPECT_EQ(textOf("CourseText"), "High Meadows");
    ASSERT_TRUE(CharacterSelections::character);
    EXPECT_EQ(CharacterSelections::character->selectionIndex, 1);
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);

    // The setup menu still starts every round at its first hole: Continue is gone after it.
    enter("Course");
    frames(1);
    EXPECT_EQ(stored("nextsceneload"), 0);
    enter("Home");
    frames(1);
    EXPECT_FALSE(pressable("Continue"));
}

TEST_F(RoundTest, DisplayAndClearedWindowCountStrokesAgainstParOverTheRound) {
    engine.prefs().setInt("isfirsthelp", 1);
    // Hole 1 (par 3) in eight strokes: the seven shots, then one of the two a continue gives.
    engine.prefs().setInt("nextsceneload", 0);
    enter("Mode1");
    frames(2);
    EXPECT_EQ(textOf("ToParText"), "E");
    ASSERT_TRUE(BallControl::instance);
    BallControl& ball = *BallControl::instance;
    ASSERT_EQ(textOf("ParText"), "03");
    for (int shotsLeft : {6, 5, 4, 3, 2, 1, 0, 2, 1}) {
        ball.int_Shot = shotsLeft;  // as each launch, and the continue, leave it
        frames(1);
        EXPECT_EQ(textOf("ToParText"), "E") << "a hole counts once it is played";
    }
    // In the cup the hole is played: the display counts it before the window opens.
    ball.isLevelclear = true;
    frames(1);
    EXPECT_EQ(textOf("ToParText"), "+5");
    EXPECT_EQ(stored("topar0"), -1) << "the window closes the books";
    objectNamed("LevelClear")->setActive(true);
    frames(1);
    EXPECT_EQ(textOf("ClearedToPar"), "8 strokes on a par 3: +5      Round: +5");
    EXPECT_EQ(textOf("ToParText"), "+5");
    EXPECT_EQ(stored("topar0"), 5);
    frames(5);
    EXPECT_EQ(stored("topar0"), 5) << "the hole is counted once";

    // Hole 2 (par 2) in one stroke; the display starts from the round's standing.
    engine.prefs().setInt("nextsceneload", 1);
    enter("Mode1");
    frames(2);
    EXPECT_EQ(textOf("ToParText"), "+5");
    ASSERT_TRUE(BallControl::instance);
    BallControl::instance->int_Shot = 6;
    frames(1);
    objectNamed("LevelClear")->setActive(true);
    frames(1);
    EXPECT_EQ(textOf("ClearedToPar"), "1 stroke on a par 2: -1      Round: +4");
    EXPECT_EQ(textOf("ToParText"), "+4");
}

TEST_F(RoundTest, UprightScreenCoversTheGameAndHoldsItUntilTurnedBack) {
    engine.prefs().setInt("isfirst", 1);
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        enter("Home");
        frames(1);
        engine.clock().setTimeScale(timeScale);
        platform::Screen::setSize(720, 1280);
        frames(1);
        auto* portrait = engine.service<PortraitScreen>();
        ASSERT_TRUE(portrait);
        EXPECT_TRUE(portrait->covering());
        EXPECT_TRUE(active("PortraitCover"));
        EXPECT_EQ(engine.clock().timeScale(), 0.0f);
        EXPECT_TRUE(platform::AudioListener::paused());
        EXPECT_FALSE(pressable("SceneChange2")) << "nothing of the game can be pressed";

        enter("Course");  // the cover stays over a scene load
        frames(1);
        EXPECT_TRUE(active("PortraitCover"));
        EXPECT_FALSE(pressable("Next"));

        platform::Screen::setSize(1280, 720);
        frames(1);
        EXPECT_FALSE(portrait->covering());
        EXPECT_FALSE(active("PortraitCover"));
        EXPECT_EQ(engine.clock().timeScale(), timeScale);
        EXPECT_FALSE(platform::AudioListener::paused());
        EXPECT_TRUE(pressable("Next"));
    }
}

}  // namespace
