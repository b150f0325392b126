// The hole-cleared window: the record of six integers under the "level1score" keys, the score
// card read back from the store, the golfer's pose and the weather and course labels; the window's
// ClearWindowCall, and the NumberCounter.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "OutcomeFixture.h"
#include "gameplay/NumberCounter.h"
#include "menus/HomeButns.h"
#include "support/CaseName.h"

namespace gameplay::testing {
namespace {

// A score-card row as the window shows it: the six entries after 6, 14, 16, 22, 30 and 22 blanks.
std::string cardRow(const std::vector<int>& entries) {
    const int gaps[] = {6, 14, 16, 22, 30, 22};
    std::string row;
    for (size_t i = 0; i < entries.size(); ++i)
        row += std::string(static_cast<size_t>(gaps[i]), ' ') + std::to_string(entries[i]);
    return row;
}

class RecordsTest : public OutcomeTest {
  protected:
    // The test hole played up to a cleared hole number `hole` with these results; the window is
    // not shown yet.
    void clearedHole(int holeNumber, int points, float distance, int waterEntries) {
        engine.prefs().setInt("nextsceneload", holeNumber);
        buildHoleFrom(test_support::testHoleLayout());
        frames(1);
        ball().score = points;
        ball().distance = distance;
        ball().drowned_int = waterEntries;
        ball().isLevelclear = true;
    }
    // What the cup's countdown does at its end: the window shows, time stops, and the window's
    // first frame closes the books.
    void showWindow() {
        hole.interface.levelClear->setActive(true);
        engine.clock().setTimeScale(0);
        frames(1);
    }
    // The window as the setup menu's last visit left its choices.
    void chooseInMenu(bool HomeButns::*weather, bool HomeButns::*course) {
        menu = engine.createObject("Menu").addComponent<HomeButns>().sharedAs<HomeButns>();
        frames(1);
        HomeButns::instance = menu;
        game::CourseChoice::published = menu;
        for (bool HomeButns::*flag :
             {&HomeButns::issunny, &HomeButns::israiny, &HomeButns::iscloudy,
              &HomeButns::ispebbleBeach, &HomeButns::ishighMeadows})
            (*menu).*flag = false;
        if (weather) (*menu).*weather = true;
        if (course) (*menu).*course = true;
    }
    int stored(const std::string& key) { return engine.prefs().getInt(key, -99); }
    const std::string& row(size_t index) { return hole.interface.scoreRows.at(index)->text(); }

    std::shared_ptr<HomeButns> menu;
};

TEST_F(RecordsTest, FirstClearOfTheFirstHoleWritesItsRecordAndOneRow) {
    clearedHole(0, 120, 57.9f, 2);
    // The controller recomputes the distance every frame; the window's first frame comes first.
    showWindow();
    // 57.9 truncates to 57.
    EXPECT_EQ(stored("level1score00"), 120);
    EXPECT_EQ(stored("level1score10"), 57);
    EXPECT_EQ(stored("level1score20"), 3);
    EXPECT_EQ(stored("level1score30"), 1);
    EXPECT_EQ(stored("level1score40"), 2);
    EXPECT_EQ(stored("level1score50"), 120);
    const std::vector<std::string> expected{
        "0 120",   "1 57",  "2 3",   "3 1",   "4 2",   "5 120",   "NextScene 0",
        "1-0 120", "1-157", "1-2 3", "1-3 1", "1-4 2", "1-5 120", "Array Row0 (Text)"};
    const auto lines = log.lines();
    EXPECT_NE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()),
              lines.end())
        << "the record's and the card's lines in this order";
    EXPECT_EQ(row(0), cardRow({120, 57, 3, 1, 2, 120}));
    for (size_t other = 1; other < 10; ++other)
        EXPECT_EQ(row(other), "") << "row " << other;
}

TEST_F(RecordsTest, WindowShownWithoutTheBallInTheCupWritesNothing) {
    clearedHole(0, 120, 5, 0);
    ball().isLevelclear = false;
    showWindow();
    EXPECT_FALSE(engine.prefs().hasKey("level1score00"));
    EXPECT_EQ(row(0), "");
}

// The card shows every hole from the first to the current one, whichever course stored them; a
// row never stored shows zeros.
TEST_F(RecordsTest, HoleNumberThreeShowsFourRowsFromTheStore) {
    engine.prefs().setInt("level1score00", 40);
    engine.prefs().setInt("level1score10", 80);
    engine.prefs().setInt("level1score20", 3);
    engine.prefs().setInt("level1score30", 1);
    engine.prefs().setInt("level1score02", -5);  // a damaged store: the sign shows
    clearedHole(3, 200, 12.5f, 0);
    showWindow();
    EXPECT_EQ(row(0), cardRow({40, 80, 3, 1, 0, 0}));
    EXPECT_EQ(row(1), cardRow({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(2), cardRow({-5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(3), cardRow({200, 12, 4, 4, 0, 200}));
    EXPECT_EQ(row(4), "");
    for (const char* line : {"NextScene 0", "NextScene 1", "NextScene 2", "NextScene 3"})
        EXPECT_EQ(lineCount(line), 1u) << line;
    EXPECT_FALSE(log.contains("NextScene 4"));
}

TEST_F(RecordsTest, SecondClearOverwritesTheFirstEvenWhenWorse) {
    clearedHole(1, 300, 40, 0);
    ball().Level_Cleared();
    ball().score = 10;
    ball().distance = 3;
    ball().drowned_int = 4;
    ball().Level_Cleared();
    EXPECT_EQ(stored("level1score01"), 10);
    EXPECT_EQ(stored("level1score11"), 3);
    EXPECT_EQ(stored("level1score41"), 4);
    EXPECT_EQ(stored("level1score51"), 10);
    EXPECT_EQ(row(1), cardRow({10, 3, 2, 2, 4, 10}));
}

// Hole numbers outside the par table write no par (it reads back as 3); beyond the card's ten
// texts the rows are skipped; a negative one shows no card.
struct HoleNumberCase {
    int hole;
    bool parWritten;
    int parLogged;
    size_t rowsShown;
};

class HoleNumberTest : public RecordsTest, public ::testing::WithParamInterface<HoleNumberCase> {};

TEST_P(HoleNumberTest, ParAndCardFollowTheHoleNumber) {
    const HoleNumberCase& c = GetParam();
    clearedHole(c.hole, 7, 1, 0);
    ball().Level_Cleared();
    const std::string suffix = std::to_string(c.hole);
    EXPECT_EQ(engine.prefs().hasKey("level1score2" + suffix), c.parWritten);
    EXPECT_TRUE(log.contains("2 " + std::to_string(c.parLogged)));
    EXPECT_EQ(stored("level1score3" + suffix), c.hole + 1);
    for (size_t index = 0; index < 10; ++index)
        EXPECT_EQ(row(index).empty(), index >= c.rowsShown) << "row " << index;
}

INSTANTIATE_TEST_SUITE_P(Holes, HoleNumberTest,
                         ::testing::Values(HoleNumberCase{9, true, 3, 10},
                                           HoleNumberCase{7, true, 4, 8},
                                           HoleNumberCase{12, false, 3, 10},
                                           HoleNumberCase{-1, false, 3, 0}),
                         [](const auto& c) { return testsupport::caseName("Hole", c.param.hole); });

// The chosen golfer's pose shows in the window; any other index changes neither.
struct PoseCase {
    int golfer;
    bool first;
    bool second;
};

class PoseTest : public RecordsTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTest, ChosenGolfersPoseShows) {
    clearedHole(0, 0, 0, 0);
    CharacterSelections::character->selectionIndex = GetParam().golfer;
    ball().Level_Cleared();
    EXPECT_EQ(shown(hole.interface.firstGolferPose), GetParam().first);
    EXPECT_EQ(shown(hole.interface.secondGolferPose), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Golfers, PoseTest,
                         ::testing::Values(PoseCase{0, true, false}, PoseCase{1, false, true},
                                           PoseCase{2, false, false}),
                         [](const auto& c) {
                             return testsupport::caseName("Golfer", c.param.golfer);
                         });

// The window's labels from the setup menu's last choice; the first weather flag set decides.
struct LabelCase {
    bool HomeButns::*weather;
    bool HomeButns::*course;
    const char* weatherWord;
    const char* sprite;
    const char* course_name;
    const char* line;  // the weather's or the course's log line, or null
};

class LabelTest : public RecordsTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, LabelsFollowTheMenusLastChoice) {
    const LabelCase& c = GetParam();
    clearedHole(0, 0, 0, 0);
    chooseInMenu(c.weather, c.course);
    if (c.weather == &HomeButns::israiny) menu->issunny = true;  // rainy goes first
    ball().Level_Cleared();
    EXPECT_EQ(hole.interface.clearedWeatherWord->text(), c.weatherWord);
    EXPECT_EQ(hole.interface.clearedWeatherIcon->sprite()->name, c.sprite);
    EXPECT_EQ(hole.interface.clearedCourseName->text(), c.course_name);
    for (const char* line : {"Trial", "SunnyClear", "pebbleClear"}) {
        const bool expected = c.line && std::string(c.line) == line;
        EXPECT_EQ(log.contains(line), expected) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, LabelTest,
    ::testing::Values(
        LabelCase{&HomeButns::israiny, nullptr, "Rainy", "rainy", "Pebble Beach", "Trial"},
        LabelCase{&HomeButns::issunny, nullptr, "Sunny", "sunny", "Pebble Beach", "SunnyClear"},
        LabelCase{&HomeButns::iscloudy, nullptr, "Cloudy", "cloudy", "Pebble Beach", nullptr},
        LabelCase{nullptr, nullptr, "Sunny", "sunny", "Pebble Beach", nullptr},
        LabelCase{nullptr, &HomeButns::ispebbleBeach, "Sunny", "sunny", "Pebble Beach",
                  "pebbleClear"},
        LabelCase{nullptr, &HomeButns::ishighMeadows, "Sunny", "sunny", "High Meadows", nullptr}),
    [](const auto& c) {
        return testsupport::caseName(
            std::string(c.param.weather ? c.param.weatherWord : "NoWeather") +
            (c.param.course ? c.param.course_name : "NoCourse"));
    });

// A hole started without the menu, and a card that lost a text, still close the books.
TEST_F(RecordsTest, MissingMenuAndCardTextsSkipOnlyTheirSteps) {
    clearedHole(2, 9, 1, 0);
    ball().levArray[1] = platform::Ref<platform::Text>();
    ball().levArray.resize(2);
    ball().Level_Cleared();
    EXPECT_EQ(row(0), cardRow({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(stored("level1score02"), 9);
    EXPECT_TRUE(log.contains("NextScene 1"));
    EXPECT_EQ(hole.interface.clearedWeatherWord->text(), "Sunny");
}

// Counts from 0 by `increment` every `time` seconds of game time and stops once at `end`.
TEST_F(RecordsTest, NumberCounterCountsUpInGameTimeToItsEnd) {
    NumberCounter* counter = nullptr;
    engine.build([&] {
        counter = &engine.createObject("Counter").addComponent<NumberCounter>();
        counter->increment = 2;
        counter->end = 5;
        counter->time = 0.5f;
        counter->now = 40;
        counter->startValue = 7;
    });
    frames(1);
    EXPECT_EQ(counter->now, 0);
    EXPECT_EQ(counter->startValue, 0);
    // Sampled halfway between the steps.
    seconds(0.25f);
    std::vector<int> counts;
    for (int step = 0; step < 4; ++step) {
        seconds(0.5f);
        counts.push_back(counter->now);
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 4, 6, 6}));
    counter->end = 100;
    seconds(2);
    EXPECT_EQ(counter->now, 6) << "the counting ended once at its end";
}

}  // namespace
}  // namespace gameplay::testing
