// Rectangle layout as rect transforms lay it out (anchors, pivot, size delta, scale), and the
// canvas that scales the reference layout to other screen sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::ScreenSize;
using fixtures::take;
using fixtures::UiFixture;

void expectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(UiRect, LaysOutInsideItsParentByAnchorsPivotAndSizeDelta) {
    struct Case {
        const char* layout;
        UiRect::Layout values;
        Vector2 scale;
        // In the parent's own space: the parent is 400 x 200 about its centre, so x runs from
        // -200 to 200 and y from -100 to 100.
        Rectangle inParent;
    };
    const Case cases[] = {
        {"default: centred point anchors, 100 x 100", {}, {1, 1}, {-50, -50, 100, 100}},
        {"stretched with a 10 unit margin",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}},
         {1, 1},
         {-190, -90, 380, 180}},
        {"top-right corner, pivot on the corner, 10 units in",
         {.anchorMin = {1, 1},
          .anchorMax = {1, 1},
          .pivot = {1, 1},
          .anchoredPosition = {-10, -10},
          .sizeDelta = {50, 30}},
         {1, 1},
         {140, 60, 50, 30}},
        {"left half, pivot bottom left",
         {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .pivot = {0, 0}, .sizeDelta = {0, 0}},
         {1, 1},
         {-200, -100, 200, 200}},
        {"bottom strip whose pivot sits at the anchor region's middle",
         {.anchorMin = {0, 0},
          .anchorMax = {1, 0},
          .anchoredPosition = {0, 20},
          .sizeDelta = {0, 40}},
         {1, 1},
         {-200, -100, 400, 40}},
        {"scaled twice about a bottom-left pivot",
         {.pivot = {0, 0}, .sizeDelta = {10, 20}},
         {2, 2},
         {0, 0, 20, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        UiFixture ui;
        SceneObject& parent = ui.element("Parent", {640, 360}, {400, 200});
        SceneObject& child = ui.engine.createObject("Child", &parent.node());
        UiRect& rect = child.addComponent<UiRect>(c.values);
        child.node().setLocalScale({c.scale.x, c.scale.y, 1});
        expectRect(rect.rectInParent(), c.inParent);
        // The parent's centre is the screen's centre on the reference screen.
        const Rectangle expected{c.inParent.x + 640, c.inParent.y + 360, c.inParent.width,
                                 c.inParent.height};
        expectRect(rect.screenRect(), expected);
        // rect() is in the element's own space: the pivot is its origin, before scaling.
        EXPECT_NEAR(rect.rect().x, -c.values.pivot.x * rect.size().x, 1e-3f);
    }
}

TEST(UiRect, ScreenPointsMapBackToOwnSpace) {
    UiFixture ui;
    SceneObject& parent = ui.element("Parent", {300, 200}, {200, 100});
    parent.node().setLocalScale({0.5f, 2, 1});
    SceneObject& child = ui.element("Child", {40, 10}, {20, 20}, &parent);
    UiRect& rect = *child.getComponent<UiRect>();
    const Vector2 local{3, -4};
    const Vector2 screen = rect.localToScreen(local);
    ASSERT_TRUE(rect.screenToLocal(screen).has_value());
    EXPECT_EQ(*rect.screenToLocal(screen), local);

    parent.node().setLocalScale({0, 1, 1});
    EXPECT_EQ(rect.screenToLocal(screen), std::nullopt);
}

TEST(Canvas, KeepsControlsUnderTheSameReferencePointOnOtherScreens) {
    struct Case {
        int width, height;
        float factor;  // 2 ^ (mean of the log2 width and height ratios)
    };
    const Case cases[] = {
        {1280, 720, 1},
        {2560, 1440, 2},
        {640, 360, 0.5f},
        {1920, 1080, 1.5f},
        {1440, 720, std::sqrt(1.125f)},  // wider than the reference
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScreenSize screen(c.width, c.height);
        UiFixture ui;
        EXPECT_NEAR(ui.canvas.getComponent<Canvas>()->scaleFactor(), c.factor, 1e-5f);
        // One control anchored at the canvas centre, one at the bottom-left corner.
        SceneObject& middle = ui.engine.createObject("Middle", &ui.canvas.node());
        middle.addComponent<UiRect>(UiRect::Layout{.anchoredPosition = {100, 50}});
        middle.addComponent<Button>();
        ui.button("Corner", {200, 100});

        auto& events = ui.engine.ensureService<EventSystem>();
        const Vector2 centre{c.width * 0.5f, c.height * 0.5f};
        auto middleAt = events.locateControl("Middle");
        auto cornerAt = events.locateControl("Corner");
        ASSERT_TRUE(middleAt && cornerAt);
        EXPECT_NEAR(middleAt->x, centre.x + 100 * c.factor, 1e-3f);
        EXPECT_NEAR(middleAt->y, centre.y + 50 * c.factor, 1e-3f);
        EXPECT_NEAR(cornerAt->x, 200 * c.factor, 1e-3f);
        EXPECT_NEAR(cornerAt->y, 100 * c.factor, 1e-3f);

        // The 100 x 50 corner button spans +-50 x +-25 reference units around its centre.
        ui.tap(Vector2{245, 120} * c.factor);
        EXPECT_EQ(take(ui.journal).front(), "Corner:down");
        ui.tap(Vector2{255, 100} * c.factor);
        EXPECT_EQ(take(ui.journal), Journal{});
    }
}

}  // namespace
}  // namespace platform
