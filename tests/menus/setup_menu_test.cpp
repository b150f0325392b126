// The setup menu: what entering it stores and shows, the first-visit popup, the tab, weather and
// course buttons, and the golfer choice in the menu and in the course scene that follows.
#include <optional>
#include <string>

#include "menus/MenuFixture.h"
#include "support/CaseName.h"

namespace menus::testing {
namespace {

// Drives the menu scene through its controls and checks what that leaves in the preferences, the
// flags of HomeButns, the active panels and markers, and the log. A test first stores the
// preferences the menu is to find, then calls enterMenu, which sets the menu pointer read by later
// checks, and taps controls by name. The last suite leaves the menu out and enters a course scene
// directly, so the preference alone carries the golfer choice.
class SetupMenuTest : public MenuTest {
  protected:
    // Enters the menu and runs its first frame.
    void enterMenu() {
        enter("Course");
        frames(1);
        ASSERT_TRUE(HomeButns::instance);
        menu = HomeButns::instance;
    }

    // Shared ownership keeps this menu object alive across a scene change, so finding
    // HomeButns::instance equal to it after Next means the same object is still in place, not a
    // new one at a reused address.
    std::shared_ptr<HomeButns> menu;
};

TEST_F(SetupMenuTest, EnteringResetsTheCourseStoresTheStartHoleAndKeepsTheOtherChoices) {
    // Both courses start at 1, so the zeros expected below can only come from a reset on entering;
    // golfer 1 and weather 2 are stored to show that the same reset leaves them alone.
    engine.prefs().setInt("PebbleBeach", 1);
    engine.prefs().setInt("HighMeadows", 1);
    engine.prefs().setInt("PreferedModel", 1);
    engine.prefs().setInt("Weather_set", 2);
    // enterMenu is not used here, because next_int has to be set after the scene exists and before
    // the first frame, in which nextsceneload is stored from it.
    enter("Course");
    // The golfer choice's hole index, as the scene's editor would set it.
    CharacterSelections::character->next_int = 3;
    frames(1);
    menu = HomeButns::instance;
    ASSERT_TRUE(menu);
    EXPECT_EQ(stored("PebbleBeach"), 0);
    EXPECT_EQ(stored("HighMeadows"), 0);
    EXPECT_EQ(stored("nextsceneload"), 3);
    // The menu has a next_int of its own, still 0, so the 3 stored above came from the golfer
    // choice.
    EXPECT_EQ(menu->next_int, 0);
    EXPECT_EQ(stored("PreferedModel"), 1);
    EXPECT_EQ(stored("Weather_set"), 2);
    EXPECT_TRUE(menu->isSelect_Golfcource_1);
    EXPECT_FALSE(menu->isSelect_Golfcource_2 || menu->ispebbleBeach || menu->ishighMeadows);
    EXPECT_TRUE(active("GolferPanel"));
    EXPECT_FALSE(active("WeatherPanel") || active("CoursePanel"));
    EXPECT_TRUE(menu->select1->activeSelf());
    EXPECT_FALSE(menu->select2->activeSelf());
}

struct StoredWeatherCase {
    std::optional<int> stored;  // none: nothing stored yet
    const char* marker;
    bool sunny, rainy, cloudy;
};

class StoredWeatherTest : public SetupMenuTest,
                          public ::testing::WithParamInterface<StoredWeatherCase> {};

// The hole shows the stored weather; the menu shows and flags the same one, without writing it.
TEST_P(StoredWeatherTest, EnteringShowsAndFlagsTheStoredWeather) {
    const StoredWeatherCase& row = GetParam();
    // The empty row leaves the key absent instead of storing a 0, so the hasKey check at the end
    // can tell whether the menu wrote a default.
    if (row.stored) engine.prefs().setInt("Weather_set", *row.stored);
    enterMenu();
    EXPECT_EQ(menu->issunny, row.sunny);
    EXPECT_EQ(menu->israiny, row.rainy);
    EXPECT_EQ(menu->iscloudy, row.cloudy);
    // The weather panel is hidden until its tab: the markers' own flags say what it will show.
    for (const auto* marker : {&menu->sunnyobj, &menu->rainyobj, &menu->cloudyobj})
        EXPECT_EQ((*marker)->activeSelf(), (*marker)->name() == row.marker) << (*marker)->name();
    EXPECT_EQ(engine.prefs().hasKey("Weather_set"), row.stored.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StoredWeatherTest,
    ::testing::Values(StoredWeatherCase{std::nullopt, "SunnyMarker", true, false, false},
                      StoredWeatherCase{1, "RainyMarker", false, true, false},
                      StoredWeatherCase{2, "CloudyMarker", false, false, true},
                      StoredWeatherCase{7, "SunnyMarker", true, false, false}),
    [](const auto& c) { return testsupport::caseName("Stored", c.param.stored); });

TEST_F(SetupMenuTest, FirstVisitShowsThePopupOnce) {
    enterMenu();
    EXPECT_EQ(stored("isfirst"), 1);
    EXPECT_EQ(count("trigger FirstVisitPopup ispopup"), 1u);
    frames(1);
    ASSERT_TRUE(tap("popupClose"));
    EXPECT_EQ(count("trigger FirstVisitPopup ispopupclose"), 1u);
    enterMenu();
    // The count was 1 after the first entry, so a 1 after the second means no new trigger. It
    // relies on count telling this line from the ispopupclose one, which begins with the same
    // text.
    EXPECT_EQ(count("trigger FirstVisitPopup ispopup"), 1u);
}

struct TabCase {
    const char* button;
    const char* panel;
};

class TabTest : public SetupMenuTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, ShowsItsPanelOnlyClicksAndOffersAnAdvert) {
    withAdverts();
    // With isfirst already at 1 the visit is not a first one, so no popup is triggered in a test
    // about tabs.
    engine.prefs().setInt("isfirst", 1);
    enterMenu();
    ASSERT_TRUE(tap(GetParam().button));
    for (const char* panel : {"GolferPanel", "WeatherPanel", "CoursePanel"})
        EXPECT_EQ(active(panel), std::string(panel) == GetParam().panel) << panel;
    EXPECT_EQ(count("sound Sound click"), 1u);
    EXPECT_EQ(count("ad shown interstitial"), 1u);
}

// The golfer panel is already open on entering, so the Select_Character row taps the current tab:
// its panel stays, and the click and the advert still come.
INSTANTIATE_TEST_SUITE_P(Tabs, TabTest,
                         ::testing::Values(TabCase{"Select_Weather", "WeatherPanel"},
                                           TabCase{"Select_GolfCource", "CoursePanel"},
                                           TabCase{"Select_Character", "GolferPanel"}),
                         [](const auto& c) { return testsupport::caseName(c.param.button); });

struct WeatherButtonCase {
    const char* button;
    int stored;
    const char* marker;
    bool sunny, rainy, cloudy;
};

class WeatherButtonTest : public SetupMenuTest,
                          public ::testing::WithParamInterface<WeatherButtonCase> {};

TEST_P(WeatherButtonTest, StoresItsWeatherSetsItsFlagAndShowsItsMarker) {
    const WeatherButtonCase& row = GetParam();
    engine.prefs().setInt("isfirst", 1);
    // Rainy (1) starts from 2, Sunny (0) and Cloudy (2) from 1, so the stored value checked below
    // cannot be one left from the setup.
    engine.prefs().setInt("Weather_set", row.stored == 1 ? 2 : 1);  // another weather before
    enterMenu();
    ASSERT_TRUE(tap("Select_Weather"));
    ASSERT_TRUE(tap(row.button));
    EXPECT_EQ(stored("Weather_set"), row.stored);
    EXPECT_EQ(menu->issunny, row.sunny);
    EXPECT_EQ(menu->israiny, row.rainy);
    EXPECT_EQ(menu->iscloudy, row.cloudy);
    for (const char* marker : {"SunnyMarker", "RainyMarker", "CloudyMarker"})
        EXPECT_EQ(active(marker), std::string(marker) == row.marker) << marker;
    EXPECT_EQ(count("sound Sound click"), 2u);  // the tab and the weather
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WeatherButtonTest,
    ::testing::Values(WeatherButtonCase{"Sunny", 0, "SunnyMarker", true, false, false},
                      WeatherButtonCase{"Rainy", 1, "RainyMarker", false, true, false},
                      WeatherButtonCase{"Cloudy", 2, "CloudyMarker", false, false, true}),
    [](const auto& c) { return testsupport::caseName(c.param.button); });

struct CourseCase {
    const char* first;
    const char* last;
    int pebbleBeach, highMeadows;
    const char* scene;
};

class CourseButtonTest : public SetupMenuTest, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(CourseButtonTest, LastCourseChosenIsStoredFlaggedMarkedAndLoaded) {
    const CourseCase& row = GetParam();
    engine.prefs().setInt("isfirst", 1);
    enterMenu();
    ASSERT_TRUE(tap("Select_GolfCource"));
    ASSERT_TRUE(tap(row.first));
    ASSERT_TRUE(tap(row.last));
    // Both lines must be there whichever course comes last: they show that the first tap was
    // handled and then overridden, not ignored.
    EXPECT_TRUE(log.contains("golf1 True"));
    EXPECT_TRUE(log.contains("golf2 True"));
    EXPECT_EQ(stored("PebbleBeach"), row.pebbleBeach);
    EXPECT_EQ(stored("HighMeadows"), row.highMeadows);
    // The flags and markers are all derived from the same two stored numbers. For Golfcource_2
    // then Golfcource_1 they are 1 and 0, so the second tap must also clear what the first one
    // set.
    EXPECT_EQ(menu->ispebbleBeach, row.pebbleBeach == 1);
    EXPECT_EQ(menu->ishighMeadows, row.highMeadows == 1);
    EXPECT_EQ(menu->isSelect_Golfcource_1, row.pebbleBeach == 1);
    EXPECT_EQ(menu->isSelect_Golfcource_2, row.highMeadows == 1);
    EXPECT_EQ(active("Course1Marker"), row.pebbleBeach == 1);
    EXPECT_EQ(active("Course2Marker"), row.highMeadows == 1);
    ASSERT_TRUE(tap("Next"));
    frames(4);
    EXPECT_EQ(scene(), row.scene);
    // The course scene labels the hole from the flags the menu left.
    EXPECT_EQ(HomeButns::instance, menu);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, CourseButtonTest,
    ::testing::Values(CourseCase{"Golfcource_2", "Golfcource_1", 1, 0, "Mode1"},
                      CourseCase{"Golfcource_1", "Golfcource_2", 0, 1, "Mode2"}),
    [](const auto& c) {
        return testsupport::caseName(std::string(c.param.first) + "Then" + c.param.last);
    });

TEST_F(SetupMenuTest, GolferChoiceMovesTheMarkerButStoresOnlyTheFirstConfirmation) {
    engine.prefs().setInt("isfirst", 1);
    enterMenu();
    EXPECT_TRUE(active("Golfer1Marker"));
    EXPECT_FALSE(active("Golfer2Marker"));
    // Time is stopped first so that the 1 read after the tap can only come from confirming a
    // golfer.
    engine.clock().setTimeScale(0);
    ASSERT_TRUE(tap("Select1"));
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_TRUE(active("varlo") && active("denrik"));
    EXPECT_FALSE(active("Golfer1Marker"));
    EXPECT_TRUE(active("Golfer2Marker"));
    EXPECT_EQ(stored("PreferedModel"), 1);
    ASSERT_TRUE(tap("Select0"));
    ASSERT_TRUE(tap("Select0"));
    EXPECT_TRUE(active("Golfer1Marker"));
    EXPECT_FALSE(active("Golfer2Marker"));
    EXPECT_EQ(stored("PreferedModel"), 1);
    // Reading the value alone would miss a repeated write, so the log is counted: one write of 1
    // and no write of 0 after three taps.
    EXPECT_EQ(count("prefs PreferedModel 1"), 1u);
    EXPECT_EQ(count("prefs PreferedModel 0"), 0u);
    const std::vector<std::string> expected = {"cnfrm1",  "index 1", "cnfrm0",
                                               "index 0", "cnfrm0",  "index 0"};
    std::vector<std::string> choices;
    for (const auto& line : log.lines()) {
        if (line.rfind("cnfrm", 0) == 0 || line.rfind("index ", 0) == 0) choices.push_back(line);
    }
    EXPECT_EQ(choices, expected);
    EXPECT_EQ(count("sound Sound click"), 3u);

    // A golfer index the models do not have is ignored.
    const size_t lines = log.size();
    // The valid indices are 0 and 1, so 2 and -1 are the nearest ones outside. The unchanged log
    // size and the selectionIndex of 0, left by the last Select0, show that neither call had an
    // effect.
    CharacterSelections::character->Select(2);
    CharacterSelections::character->Select(-1);
    EXPECT_EQ(log.size(), lines);
    EXPECT_EQ(CharacterSelections::character->selectionIndex, 0);
}

struct CourseGolferCase {
    int stored;
    bool first, second;
};

class CourseGolferTest : public SetupMenuTest,
                         public ::testing::WithParamInterface<CourseGolferCase> {};

TEST_P(CourseGolferTest, CourseSceneShowsOnlyTheStoredGolfer) {
    const CourseGolferCase& row = GetParam();
    engine.prefs().setInt("PreferedModel", row.stored);
    enter("Mode1");
    auto golfers = CharacterSelections::character;
    ASSERT_TRUE(golfers);
    ASSERT_EQ(golfers->models.size(), 2u);
    EXPECT_EQ(golfers->selectionIndex, row.stored);
    EXPECT_EQ(golfers->models[0]->activeSelf(), row.first);
    EXPECT_EQ(golfers->models[1]->activeSelf(), row.second);
}

// Index 5 is kept as stored, not brought into range, so it matches neither model and both stay
// hidden.
INSTANTIATE_TEST_SUITE_P(Stored, CourseGolferTest,
                         ::testing::Values(CourseGolferCase{0, true, false},
                                           CourseGolferCase{1, false, true},
                                           CourseGolferCase{5, false, false}),
                         [](const auto& c) {
                             return testsupport::caseName("Golfer", c.param.stored);
                         });

}  // namespace
}  // namespace menus::testing
