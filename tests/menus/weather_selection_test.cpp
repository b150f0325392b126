// The weather and course as a hole shows them: each stored weather's rain, sky, word, icon and log
// lines every frame; an unknown weather or no chosen course keeps what the hole showed at its
// creation; a change in the store shows on the next frame.
#include <string>
#include <vector>

#include "menus/MenuFixture.h"
#include "platform/render/RenderSettings.h"
#include "support/CaseName.h"

namespace menus::testing {
namespace {

// Checks that a hole reads the stored weather and course again in each frame and shows them in the
// rain, the sky, the texts and the icon. A test stores its preferences, then calls enterHole,
// which stops before the first frame so that the state at creation can still be seen.
// linesOfOneFrame runs a frame and returns the log lines it added, and weatherLines keeps the ones
// to compare. Checks of the display come after that call, since they need its frame.
class WeatherTest : public MenuTest {
  protected:
    // The course scene with its hole created; its first frame not yet run.
    void enterHole() {
        enter("Mode1");
        hole = BallControl::instance;
        ASSERT_TRUE(hole);
        rain = objectNamed("Rain");
        ASSERT_TRUE(rain);
    }
    std::string word() { return hole->sunnycloudy_Text->text(); }
    platform::SpriteHandle icon() { return hole->sunnycloudy_img->sprite(); }
    std::string course() { return hole->golfcource1_Text->text(); }
    std::vector<std::string> linesOfOneFrame() {
        const size_t before = log.size();
        frames(1);
        // Held in a local so that both iterators below come from one container. With 40 lines
        // before the frame and 43 after it, the result is the last 3.
        auto lines = log.lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
    }
    // The lines this behaviour writes, out of those of a frame.
    static std::vector<std::string> weatherLines(const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const auto& line : lines) {
            for (const char* own : {"Trial", "sunny", "rainy", "cloudy", "Pebble", "Meadows"}) {
                if (line == own) kept.push_back(line);
            }
        }
        return kept;
    }

    std::shared_ptr<BallControl> hole;
    platform::SceneObject* rain = nullptr;
};

struct WeatherRow {
    int stored;
    bool raining;
    // A pointer to member, because the rows are built before any hole exists; the test applies it
    // to its own hole with (*hole).*row.sky.
    platform::MaterialHandle BallControl::*sky;
    const char* word;
    platform::SpriteHandle BallControl::*icon;
    std::vector<std::string> lines;
};

class WeatherRowTest : public WeatherTest, public ::testing::WithParamInterface<WeatherRow> {};

TEST_P(WeatherRowTest, AppliesTheRowOfTheStoredWeatherEveryFrame) {
    const WeatherRow& row = GetParam();
    engine.prefs().setInt("Weather_set", row.stored);
    enterHole();
    // The second frame must log and show the same again, which would fail if the weather were
    // applied only on a change.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(weatherLines(linesOfOneFrame()), row.lines);
        EXPECT_EQ(rain->activeSelf(), row.raining);
        EXPECT_EQ(platform::RenderSettings::skybox(), (*hole).*row.sky);
        EXPECT_EQ(word(), row.word);
        EXPECT_EQ(icon(), (*hole).*row.icon);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weathers, WeatherRowTest,
    ::testing::Values(
        WeatherRow{
            0, false, &BallControl::sunny_mat, "Sunny", &BallControl::sunnysprite, {"sunny"}},
        WeatherRow{1,
                   true,
                   &BallControl::rainy_mat,
                   "Rainy",
                   &BallControl::rainysprite,
                   {"Trial", "rainy"}},
        WeatherRow{
            2, false, &BallControl::cloudy_mat, "Cloudy", &BallControl::cloudysprite, {"cloudy"}}),
    [](const auto& c) { return testsupport::caseName(c.param.word); });

TEST_F(WeatherTest, UnknownWeatherKeepsWhatTheHoleShowedAndLogsNothing) {
    engine.prefs().setInt("Weather_set", 3);
    enterHole();
    // Taken after the hole is created and before its first frame, so that a frame which changed
    // the sky would show up.
    const auto sky = platform::RenderSettings::skybox();
    EXPECT_TRUE(weatherLines(linesOfOneFrame()).empty());
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_EQ(platform::RenderSettings::skybox(), sky);
    EXPECT_EQ(word(), "Sunny");
    EXPECT_EQ(icon(), hole->sunnysprite);
}

TEST_F(WeatherTest, AChangeOfTheStoredWeatherShowsOnTheNextFrame) {
    engine.prefs().setInt("Weather_set", 1);
    enterHole();
    frames(2);
    // Rain has to be on first, or finding it off later would not show a change.
    ASSERT_TRUE(rain->activeSelf());
    engine.prefs().setInt("Weather_set", 2);
    frames(1);
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_EQ(platform::RenderSettings::skybox(), hole->cloudy_mat);
    EXPECT_EQ(word(), "Cloudy");
}

struct CourseRow {
    int pebbleBeach, highMeadows;
    const char* name;
    std::vector<std::string> lines;
};

class CourseNameTest : public WeatherTest, public ::testing::WithParamInterface<CourseRow> {};

TEST_P(CourseNameTest, NamesTheChosenCourseOrKeepsTheHolesName) {
    const CourseRow& row = GetParam();
    engine.prefs().setInt("Weather_set", 3);  // no weather lines in the way
    engine.prefs().setInt("PebbleBeach", row.pebbleBeach);
    engine.prefs().setInt("HighMeadows", row.highMeadows);
    enterHole();
    EXPECT_EQ(weatherLines(linesOfOneFrame()), row.lines);
    EXPECT_EQ(course(), row.name);
}

// With both courses stored, Pebble Beach wins. With neither, the name is the one the hole had from
// its creation; only the empty list of lines tells this row from a stored Pebble Beach.
INSTANTIATE_TEST_SUITE_P(Courses, CourseNameTest,
                         ::testing::Values(CourseRow{1, 0, "Pebble Beach", {"Pebble"}},
                                           CourseRow{0, 1, "High Meadows", {"Meadows"}},
                                           CourseRow{1, 1, "Pebble Beach", {"Pebble"}},
                                           CourseRow{0, 0, "Pebble Beach", {}}),
                         [](const auto& c) {
                             // Built from the two numbers, as in Pebble1Meadows0, because three
                             // rows share a course name and gtest needs unique names within a
                             // suite.
                             return testsupport::caseName(
                                 "Pebble" + std::to_string(c.param.pebbleBeach) + "Meadows" +
                                 std::to_string(c.param.highMeadows));
                         });

}  // namespace
}  // namespace menus::testing
