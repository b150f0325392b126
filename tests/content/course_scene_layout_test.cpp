// The setup menu's layout on the reference screen, a full-HD one and a wide phone's (the canvas
// scaled to each): on every panel no two controls overlap and all lie on the screen, the choice
// frames keep clear of the controls around them, and each golfer's frame surrounds its figure
// with its inside left clear, so that the figure is not tinted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/BuildList.h"
#include "menus/MenuFixture.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/CaseName.h"

namespace {

using platform::Rectangle;

struct ScreenSize {
    int width;
    int height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

bool overlap(const Rectangle& a, const Rectangle& b) {
    return !Rectangle::intersection(a, b).empty();
}

// Where an image's sprite is drawn at least half opaque within its screen rectangle (a frame's
// line, without the faint glow around it).
Rectangle drawnPart(const platform::Image& image, const Rectangle& screen) {
    platform::Sprite sprite = *image.sprite();
    sprite.pixels = sprite.pixelsNow();
    int left = sprite.pixelWidth, right = -1, bottom = sprite.pixelHeight, top = -1;
    for (int y = 0; y < sprite.pixelHeight; ++y) {
        for (int x = 0; x < sprite.pixelWidth; ++x) {
            const size_t alpha = (static_cast<size_t>(y) * sprite.pixelWidth + x) * 4 + 3;
            if (sprite.pixels[alpha] < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            bottom = std::min(bottom, y);
            top = std::max(top, y + 1);
        }
    }
    if (right < 0) return {screen.x, screen.y, 0, 0};
    const float across = screen.width / static_cast<float>(sprite.pixelWidth);
    const float up = screen.height / static_cast<float>(sprite.pixelHeight);
    return {screen.x + static_cast<float>(left) * across,
            screen.y + static_cast<float>(bottom) * up, static_cast<float>(right - left) * across,
            static_cast<float>(top - bottom) * up};
}

class CourseSceneLayout : public menus::testing::MenuTest,
                          public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        platform::Screen::setSize(GetParam().width, GetParam().height);
        engine.scenes().setBuildList(content::buildList());
        // A later visit: no welcome pop-up over the menu.
        engine.prefs().setInt("isfirst", 1);
        enter("Course");
        frames(2);
    }
    void TearDown() override {
        platform::Screen::setSize(platform::Screen::kReferenceWidth,
                                  platform::Screen::kReferenceHeight);
    }

    static Rectangle rectOf(platform::SceneObject& object) {
        return platform::UiRect::of(object).screenRect();
    }

    // Every control shown, by name.
    std::vector<std::pair<std::string, Rectangle>> controls() const {
        std::vector<std::pair<std::string, Rectangle>> found;
        for (platform::Button* button : engine.findComponents<platform::Button>())
            found.emplace_back(button->object().name(), rectOf(button->object()));
        return found;
    }

    void expectControlsApart(const std::string& panel) {
        SCOPED_TRACE(panel);
        const auto shown = controls();
        ASSERT_GE(shown.size(), 6u);
        const Rectangle screen{0, 0, static_cast<float>(GetParam().width),
                               static_cast<float>(GetParam().height)};
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(Rectangle::intersection(shown[i].second, screen), shown[i].second)
                << shown[i].first << " off the screen";
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(overlap(shown[i].second, shown[j].second))
                    << shown[i].first << " and " << shown[j].first;
        }
    }

    // The shown marker's frame is drawn clear of every control but the one it marks (if any).
    void expectFrameClear(const std::string& marker, const std::string& marked) {
        platform::SceneObject* frame = objectNamed(marker);
        ASSERT_TRUE(frame && frame->activeInHierarchy()) << marker;
        const auto* image = frame->getComponent<platform::Image>();
        ASSERT_TRUE(image && image->sprite() && !image->sprite()->pixelsNow().empty()) << marker;
        const Rectangle drawn = drawnPart(*image, rectOf(*frame));
        for (const auto& [name, rect] : controls()) {
            if (name == marked) continue;
            EXPECT_FALSE(overlap(drawn, rect)) << marker << " " << name;
        }
    }
};

TEST_P(CourseSceneLayout, KeepsEveryControlApartOnEveryPanel) {
    expectControlsApart("golfers");
    expectFrameClear("Golfer1Marker", "");
    ASSERT_TRUE(tap("Select_Weather"));
    expectControlsApart("weather");
    expectFrameClear("SunnyMarker", "Sunny");
    ASSERT_TRUE(tap("Select_GolfCource"));
    expectControlsApart("courses");
    expectFrameClear("Course1Marker", "Golfcource_1");
}

TEST_P(CourseSceneLayout, FramesEachGolferWithoutCoveringTheFigure) {
    const platform::Camera* camera = platform::Camera::main();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(tap("Select1"));
    for (auto [figure, marker] :
         {std::pair{"varlo", "Golfer1Marker"}, std::pair{"denrik", "Golfer2Marker"}}) {
        SCOPED_TRACE(figure);
        platform::SceneObject* frameObject = objectNamed(marker);
        platform::SceneObject* golfer = objectNamed(figure);
        ASSERT_TRUE(frameObject && golfer);
        const Rectangle frame = rectOf(*frameObject);
        // Feet, waist and the top of the head, on the screen.
        for (float height : {0.0f, 1.0f, 1.8f}) {
            const platform::Vector3 point = camera->worldToScreenPoint(
                golfer->node().position() + platform::Vector3{0, height, 0});
            EXPECT_TRUE(frame.contains({point.x, point.y})) << "height " << height;
        }
        // The frame's picture is clear where the figure stands.
        const auto* image = frameObject->getComponent<platform::Image>();
        ASSERT_TRUE(image && image->sprite());
        const platform::Sprite& sprite = *image->sprite();
        const std::vector<uint8_t> pixels = sprite.pixelsNow();
        const size_t middle = (static_cast<size_t>(sprite.pixelHeight / 2) * sprite.pixelWidth +
                               sprite.pixelWidth / 2) *
                                  4 +
                              3;
        EXPECT_EQ(pixels.at(middle), 0);
    }
    EXPECT_TRUE(objectNamed("Golfer2Marker")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Screens, CourseSceneLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2400, 1080}),
                         [](const auto& c) {
                             return testsupport::caseName(std::to_string(c.param.width) + "x" +
                                                          std::to_string(c.param.height));
                         });

}  // namespace
