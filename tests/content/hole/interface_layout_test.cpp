// The hole's labels as the renderer lays them out in the interface font: the score card's headings
// stand over the numbers of a typical row, the longest row stays on one line inside the cleared
// window, the window's title stays clear of its weather and course labels and the display's
// weather panel holds them on one line, whatever they say; and a hole names its own course.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/HoleFixture.h"
#include "platform/render/opengl/FontAtlas.h"
#include "platform/render/opengl/TextLayout.h"
#include "platform/ui/UiRect.h"
#include "support/CaseName.h"

namespace {

using gameplay::testing::HoleTest;
using platform::Rectangle;

// An interface font of the test's own: glyphs are packed on demand.
platform::FontAtlas& font() {
    static platform::FontAtlas atlas;
    return atlas;
}

// The label's glyphs and lines on the screen, as the interface drawer places them.
platform::TextBlock laidOut(const platform::Text& text) {
    const auto& rect = platform::UiRect::of(text.object());
    const Rectangle screen = rect.screenRect();
    const float scale = screen.height / rect.rect().height;
    return platform::layoutText(font(), text.text(), static_cast<float>(text.fontSize()) * scale,
                                screen, text.alignment());
}

bool overlap(const Rectangle& a, const Rectangle& b) {
    return !Rectangle::intersection(a, b).empty();
}

bool inside(const Rectangle& inner, const Rectangle& outer) {
    return Rectangle::intersection(inner, outer) == inner;
}

// The horizontal extent of each number of a row on the screen: from the pen's place after the
// text before it to its place after the number's last digit.
struct Extent {
    float left, right;
    float middle() const { return (left + right) * 0.5f; }
};

std::vector<Extent> numbersOf(const platform::Text& row) {
    const auto& rect = platform::UiRect::of(row.object());
    const Rectangle screen = rect.screenRect();
    const float pixelSize = static_cast<float>(row.fontSize()) * screen.height / rect.rect().height;
    const auto penAfter = [&](size_t characters) {
        const platform::TextBlock block = platform::layoutText(
            font(), row.text().substr(0, characters), pixelSize, screen, row.alignment());
        return block.lineWidths.empty() ? 0.0f : block.bounds.x + block.lineWidths[0];
    };
    std::vector<Extent> numbers;
    const std::string& text = row.text();
    size_t start = text.find_first_not_of(' ');
    while (start != std::string::npos) {
        const size_t end = std::min(text.find(' ', start), text.size());
        numbers.push_back({penAfter(start), penAfter(end)});
        start = text.find_first_not_of(' ', end);
    }
    return numbers;
}

class InterfaceLayoutTest : public HoleTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(font().valid());
        buildHole();
        frames(1);
    }

    // The label of that name; null if the interface has none.
    const platform::Text* label(const std::string& name) const {
        platform::SceneObject* object = engine.find(name);
        return object ? object->getComponent<platform::Text>() : nullptr;
    }

    // Clears hole number `number` (0 the first) with this record and shows the window.
    void clear(int number, int points, float distance, int water) {
        engine.prefs().setInt("nextsceneload", number);
        ball().score = points;
        ball().distance = distance;
        ball().drowned_int = water;
        ball().Level_Cleared();
        hole.interface.levelClear->setActive(true);
        frames(1);
    }
};

TEST_F(InterfaceLayoutTest, HeadingsStandOverTheNumbersOfATypicalRow) {
    clear(0, 130, 155.4f, 1);
    const platform::Text& row = *hole.interface.scoreRows[0];
    ASSERT_EQ(row.text().find_first_not_of(' '), 6u) << row.text();
    const std::vector<Extent> numbers = numbersOf(row);
    ASSERT_EQ(numbers.size(), 6u) << row.text();
    // Within a quarter of a digit of the number's middle.
    const float digit = 0.636f * static_cast<float>(row.fontSize());
    const char* headings[] = {"POINTS", "DISTANCE", "PAR", "HOLE", "WATER", "TOTAL"};
    float previousRight = 0;
    for (size_t column = 0; column < 6; ++column) {
        const platform::Text* text = label(std::string("Heading") + headings[column]);
        ASSERT_TRUE(text) << headings[column];
        const platform::TextBlock heading = laidOut(*text);
        ASSERT_EQ(heading.lineWidths.size(), 1u) << headings[column];
        EXPECT_NEAR(heading.bounds.center().x, numbers[column].middle(), digit / 4)
            << headings[column];
        // Apart from the heading before it.
        EXPECT_LT(previousRight, heading.bounds.x) << headings[column];
        previousRight = heading.bounds.max().x;
    }
}

TEST_F(InterfaceLayoutTest, LongestRowStaysOnOneLineInsideTheWindow) {
    // The tenth hole's two-digit number, 4-digit points and two water entries.
    clear(9, 9999, 999.9f, 12);
    const platform::Text& row = *hole.interface.scoreRows[9];
    ASSERT_NE(row.text().find("9999"), std::string::npos) << row.text();
    const platform::TextBlock block = laidOut(row);
    EXPECT_EQ(block.lineWidths.size(), 1u) << row.text();
    const Rectangle window = platform::UiRect::of(*engine.find("ClearWindow")).screenRect();
    EXPECT_LT(block.bounds.max().x, window.max().x - 20);
    // The rows' left edge is where the columns were reckoned from, as for the first row.
    EXPECT_EQ(platform::UiRect::of(row.object()).screenRect().x,
              platform::UiRect::of(hole.interface.scoreRows[0]->object()).screenRect().x);
}

// Where the weather and the course are named: the display's weather panel (between the score and
// the pause button, above the map) and the cleared window (either side of its title).
struct LabelPlace {
    const char* frame;
    const char* icon;
    platform::Text* content::HoleInterface::*word;
    platform::Text* content::HoleInterface::*course;
    const char* title;  // null: none
    std::vector<const char*> neighbours;
};

class LabelPlaces : public InterfaceLayoutTest, public ::testing::WithParamInterface<LabelPlace> {};

TEST_P(LabelPlaces, HoldEachWeatherAndCourseOnOneLineClearOfEachOther) {
    const LabelPlace& place = GetParam();
    hole.interface.levelClear->setActive(true);
    frames(1);
    const Rectangle frame = platform::UiRect::of(*engine.find(place.frame)).screenRect();
    const Rectangle icon = platform::UiRect::of(*engine.find(place.icon)).screenRect();
    for (const char* neighbour : place.neighbours)
        EXPECT_FALSE(overlap(frame, platform::UiRect::of(*engine.find(neighbour)).screenRect()))
            << neighbour;
    std::vector<Rectangle> keepClear{icon};
    if (place.title) {
        const platform::Text* title = label(place.title);
        ASSERT_TRUE(title);
        keepClear.push_back(laidOut(*title).bounds);
        EXPECT_FALSE(overlap(keepClear.back(), icon));
    }
    platform::Text& wordText = *(hole.interface.*place.word);
    platform::Text& courseText = *(hole.interface.*place.course);
    for (const char* weather : {"Sunny", "Rainy", "Cloudy"}) {
        for (const char* course : {"Pebble Beach", "High Meadows"}) {
            SCOPED_TRACE(std::string(weather) + ", " + course);
            wordText.setText(weather);
            courseText.setText(course);
            const platform::TextBlock word = laidOut(wordText);
            const platform::TextBlock name = laidOut(courseText);
            EXPECT_EQ(word.lineWidths.size(), 1u);
            EXPECT_EQ(name.lineWidths.size(), 1u);
            EXPECT_FALSE(overlap(word.bounds, name.bounds));
            for (const Rectangle& other : keepClear) {
                EXPECT_FALSE(overlap(other, word.bounds));
                EXPECT_FALSE(overlap(other, name.bounds));
            }
            EXPECT_TRUE(inside(word.bounds, frame));
            EXPECT_TRUE(inside(name.bounds, frame));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, LabelPlaces,
                         ::testing::Values(LabelPlace{"WeatherPanel",
                                                      "WeatherIcon",
                                                      &content::HoleInterface::weatherWord,
                                                      &content::HoleInterface::courseName,
                                                      nullptr,
                                                      {"ScorePanel", "Pause", "HoleMap"}},
                                           LabelPlace{"ClearWindow",
                                                      "ClearedWeatherIcon",
                                                      &content::HoleInterface::clearedWeatherWord,
                                                      &content::HoleInterface::clearedCourseName,
                                                      "ClearedTitle",
                                                      {}}),
                         [](const auto& c) { return testsupport::caseName(c.param.frame); });

// A hole that names its course.
class CourseLabelTest : public HoleTest {};

TEST_F(CourseLabelTest, HoleNamesItsCourseOnTheDisplayAndTheClearedWindowAsItIsCreated) {
    content::HoleLayout layout = test_support::testHoleLayout();
    layout.course = "High Meadows";
    hole = test_support::buildTestHole(engine, layout);
    EXPECT_EQ(hole.interface.courseName->text(), "High Meadows");
    EXPECT_EQ(hole.interface.clearedCourseName->text(), "High Meadows");
    frames(2);
    EXPECT_EQ(hole.interface.courseName->text(), "High Meadows");

    // One of no course keeps the controller's default.
    hole = test_support::buildTestHole(engine);
    EXPECT_EQ(hole.interface.courseName->text(), "Pebble Beach");
}

}  // namespace
