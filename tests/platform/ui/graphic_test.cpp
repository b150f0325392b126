// Images and texts: the fill amount's range, the native size, and trace events only on changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "UiFixture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

using fixtures::UiFixture;

// Each call makes a separate sprite, so a test that needs the same one twice has to keep the
// handle.
SpriteHandle sprite(const std::string& name, Vector2 size = {100, 100}) {
    auto made = std::make_shared<Sprite>();
    made->name = name;
    made->size = size;
    return made;
}

TEST(Image, ClampsTheFillAmount) {
    UiFixture ui;
    Image& image = *ui.panel("Bar", {640, 360}, {300, 20}).getComponent<Image>();
    // NaN has its own case because every ordered comparison with it is false, so a clamp built
    // only on comparisons can let it through; here it must become 0.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0}, {0, 0},    {0.3f, 0.3f},
        {1, 1},     {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [given, kept] : cases) {
        image.setFillAmount(given);
        EXPECT_EQ(image.fillAmount(), kept) << given;
    }
}

TEST(Image, NativeSizeIsTheSpritesSize) {
    UiFixture ui;
    SceneObject& icon = ui.engine.createObject("Icon", &ui.canvas.node());
    UiRect& rect = icon.addComponent<UiRect>();
    // Starts with the anchors apart, so the rect takes its 1280 x 720 from the canvas and a later
    // change of anchors shows.
    rect.stretchToParent();
    Image& image = icon.addComponent<Image>();

    image.setNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rect.size(), (Vector2{1280, 720}));

    image.setSprite(sprite("dot", {64, 32}));
    image.setNativeSize();
    // The anchors must meet in one point; while they are apart the parent's extent counts towards
    // the size, and sizeDelta alone would not give 64 x 32.
    EXPECT_EQ(rect.anchorMax(), rect.anchorMin());
    EXPECT_EQ(rect.sizeDelta(), (Vector2{64, 32}));
    EXPECT_EQ(rect.size(), (Vector2{64, 32}));
}

TEST(Graphics, TraceTextAndSpriteOnlyWhenTheyChange) {
    UiFixture ui;
    std::vector<std::string> lines;
    ui.engine.trace().setSink([&lines](const std::string& line) { lines.push_back(line); });
    Text& label = ui.engine.createObject("ShotText", &ui.canvas.node()).addComponent<Text>();
    Image& icon = ui.engine.createObject("Weather", &ui.canvas.node()).addComponent<Image>();
    const SpriteHandle sunny = sprite("sunny");

    // Moves the engine to frame 1, the F1 in each expected line. The list begins with the first
    // setText, so creating the components and running this frame must trace nothing.
    ui.frames(1);
    label.setText("7");
    label.setText("7");
    label.setText("6");
    // The trace writes the line break as a backslash and an n, keeping one event on one line,
    // while text() still returns the real break.
    label.setText("a\nb");
    icon.setSprite(sunny);
    icon.setSprite(sunny);
    // Clearing the sprite counts as a change and is traced as None.
    icon.setSprite(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"F1 text ShotText 7", "F1 text ShotText 6",
                                               "F1 text ShotText a\\nb", "F1 sprite Weather sunny",
                                               "F1 sprite Weather None"}));
    EXPECT_EQ(label.text(), "a\nb");
}

}  // namespace
}  // namespace platform
