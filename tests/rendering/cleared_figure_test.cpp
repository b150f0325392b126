// The chosen golfer's figure in the hole-cleared window: drawn by the interface in the window's
// bottom-left corner (left of the buttons, below the score card's rows), in its own colours, over
// the window and nowhere else, moving from frame to frame; and never drawn by the world's views,
// even when they are told to draw every layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/golfers/GolferLook.h"
#include "content/hole/HoleGolfers.h"
#include "platform/render/Camera.h"
#include "rendering/SceneRendering.h"
#include "support/CaseName.h"

namespace rendering {
namespace {

using platform::Color;
using platform::FramePixels;
using platform::Rectangle;

bool differs(const FramePixels& a, const FramePixels& b, int x, int y) {
    const uint8_t* p = a.at(x, y);
    const uint8_t* q = b.at(x, y);
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(p[channel] - q[channel]) > 2) return true;
    }
    return false;
}

// A colour's hue and saturation without its brightness: the channels over the largest.
Color chroma(Color colour) {
    const float largest = std::max({colour.r, colour.g, colour.b, 1e-3f});
    return {colour.r / largest, colour.g / largest, colour.b / largest, 1};
}

bool sameChroma(Color a, Color b) {
    const Color p = chroma(a), q = chroma(b);
    return std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)}) < 0.12f;
}

// Where the pixels that the figure changed lie.
struct Changes {
    int inside = 0;   // in the expected corner
    int outside = 0;  // anywhere else on the screen
    int lowest = 1 << 30, highest = -1;
    int shirtPixels = 0;  // inside, in the colour of the golfer's shirt
};

class ClearedFigure : public SceneRendering, public ::testing::WithParamInterface<int> {
  protected:
    // Opens a hole and shows its cleared window with the chosen golfer's figure, as the cup does.
    void showClearedFigure(int golfer) {
        ASSERT_TRUE(showClearedWindow());
        ASSERT_TRUE(pose(0) && pose(1));
        pose(golfer)->setActive(true);
        pose(1 - golfer)->setActive(false);
        frames(2);
        window_ = objectNamed("ClearWindow");
        ASSERT_TRUE(window_);
    }

    // Whether a screen point lies in the window's bottom-left quarter, left of its first button
    // and over none of its score rows.
    bool inExpectedCorner(platform::Vector2 point) const {
        const Rectangle window = platform::UiRect::of(*window_).screenRect();
        const Rectangle corner = Rectangle::fromCorners(
            window.min(), {screenRectOf(*window_, "Retry").x, window.center().y});
        if (!corner.contains(point)) return false;
        for (int row = 0; row < 10; ++row) {
            if (screenRectOf(*window_, "Row" + std::to_string(row)).contains(point)) return false;
        }
        return true;
    }

    static Rectangle screenRectOf(platform::SceneObject& window, const std::string& name) {
        platform::Node* found = window.node().find(name);
        EXPECT_TRUE(found) << name;
        return found ? platform::UiRect::of(found->object()).screenRect() : Rectangle{};
    }

    Changes changesBetween(const FramePixels& with, const FramePixels& without, Color shirt) const {
        Changes changes;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                if (!differs(with, without, x, y)) continue;
                if (!inExpectedCorner(
                        {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) {
                    ++changes.outside;
                    continue;
                }
                ++changes.inside;
                changes.lowest = std::min(changes.lowest, y);
                changes.highest = std::max(changes.highest, y);
                const Color seen = colourAt(with, x, y);
                changes.shirtPixels += sameChroma(seen, shirt) && seen.r + seen.g + seen.b > 0.15f;
            }
        }
        return changes;
    }

    platform::SceneObject* pose(int golfer) const {
        return objectNamed(golfer == 0 ? "varlo_LevelClear" : "denrik_LevelClear");
    }

    platform::SceneObject* window_ = nullptr;
};

TEST_P(ClearedFigure, StandsInTheWindowsBottomLeftCornerInItsOwnColours) {
    const int golfer = GetParam();
    showClearedFigure(golfer);
    // The world's views drawing the figures' layer alone over a plain colour, so that nothing
    // moves behind the window and a figure drawn by them would show.
    for (platform::Camera* camera : engine.ensureService<platform::Renderer>().cameras()) {
        camera->setClearMode(platform::CameraClear::SolidColor);
        camera->setBackgroundColor({1, 0, 1, 1});
        camera->setCullingMask(1u << content::kInterfaceLayer);
    }

    const FramePixels with = drawFrame();
    pose(golfer)->setActive(false);
    const FramePixels without = drawFrame();
    pose(golfer)->setActive(true);
    frames(30);
    const FramePixels later = drawFrame();

    const Changes changes = changesBetween(with, without, content::golferLook(golfer).shirt);
    // About 130 canvas units at a quarter of the reference screen's scale, some 30 pixels tall.
    const float scale = platform::UiRect::of(*window_).screenMapping().scale.y;
    EXPECT_GT(changes.inside, 120) << "the figure is drawn in the corner";
    EXPECT_EQ(changes.outside, 0) << "and nowhere else, in the world neither";
    EXPECT_GE(static_cast<float>(changes.highest - changes.lowest), 110 * scale);
    const Rectangle window = platform::UiRect::of(*window_).screenRect();
    EXPECT_LT(static_cast<float>(changes.lowest), window.y + 40 * scale) << "on the lower part";
    EXPECT_GT(changes.shirtPixels, 10) << "in the golfer's own shirt colour";

    // Half a second on, the proud pose has moved.
    int moved = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            moved += differs(with, later, x, y);
    EXPECT_GT(moved, 5);
    EXPECT_EQ(changesBetween(later, without, content::golferLook(golfer).shirt).outside, 0);
}

INSTANTIATE_TEST_SUITE_P(BothGolfers, ClearedFigure, ::testing::Values(0, 1),
                         [](const auto& c) { return testsupport::caseName("Golfer", c.param); });

}  // namespace
}  // namespace rendering
