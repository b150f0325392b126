// The scroll view: the content follows the dragging pointer on the allowed axes, the view's
// object hears the drag events, the drag's velocity carries on and decays after the release, an
// elastic view springs back, and scrollbars follow and drive the position.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "UiFixture.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::kFrame;
using fixtures::ScreenSize;
using fixtures::take;
using fixtures::UiFixture;

constexpr Vector2 kViewCentre{640, 360};

// A 300 x 200 view at the screen's centre over 900 x 600 content whose top-left corner sits on
// the view's: the content may move 600 units left and 400 up while it still covers the view.
struct ScrollFixture : UiFixture {
    SceneObject& viewObject = panel("Pages", kViewCentre, {300, 200});
    ScrollView& view = viewObject.addComponent<ScrollView>();
    SceneObject& contentObject = engine.createObject("Content", &viewObject.node());
    UiRect& content = contentObject.addComponent<UiRect>(UiRect::Layout{
        .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {900, 600}});

    ScrollFixture() {
        viewObject.addComponent<Mask>();
        view.setContent(content);
        frames(1);
    }
    void drag(Vector2 step, int steps) {
        pressAt(kViewCentre);
        for (int i = 0; i < steps; ++i)
            moveBy(step);
    }
};

void expectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(ScrollView, ContentFollowsThePointerOnTheAllowedAxes) {
    struct Case {
        const char* axes;
        bool horizontal, vertical;
        int screenWidth;
        Vector2 moved;  // content, in canvas units, after dragging (-10, +8) pixels five times
    };
    const Case cases[] = {
        {"both", true, true, 1280, {-50, 40}},
        {"horizontal only", true, false, 1280, {-50, 0}},
        {"vertical only", false, true, 1280, {0, 40}},
        {"both, on a screen twice the reference", true, true, 2560, {-25, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axes);
        ScreenSize screen(c.screenWidth, c.screenWidth * 9 / 16);
        ScrollFixture ui;
        ui.view.setHorizontal(c.horizontal);
        ui.view.setVertical(c.vertical);
        ui.view.setInertia(false);
        const float factor = static_cast<float>(c.screenWidth) / 1280;
        ui.pressAt(kViewCentre * factor);
        for (int i = 0; i < 5; ++i)
            ui.moveBy({-10, 8});
        expectNear(ui.content.anchoredPosition(), c.moved);
        ui.release();
        expectNear(ui.content.anchoredPosition(), c.moved);
    }
}

TEST(ScrollView, TheViewsObjectHearsTheDrag) {
    ScrollFixture ui;
    ui.drag({-10, 0}, 3);
    ui.frames(2);  // held still: no drag events
    ui.release();
    EXPECT_EQ(take(ui.journal),
              (Journal{"Pages:down", "Pages:beginDrag", "Pages:drag", "Pages:drag", "Pages:drag",
                       "Pages:up", "Pages:click", "Pages:endDrag"}));
    EXPECT_FALSE(ui.view.dragging());
}

TEST(ScrollView, ADragThatStartsOnAButtonInsideTakesThePressAway) {
    ScrollFixture ui;
    // At the view's centre: 150 in from the content's left, 100 down from its top.
    ui.button("Buy", {150, 500}, {100, 50}, &ui.contentObject);

    ui.tap(kViewCentre);
    EXPECT_EQ(take(ui.journal), (Journal{"Buy:down", "Buy:press", "Buy:up", "Buy:release",
                                         "Buy:click", "Buy:onClick"}));

    ui.drag({-10, 0}, 2);
    ui.release();
    EXPECT_EQ(take(ui.journal),
              (Journal{"Buy:down", "Buy:press", "Buy:up", "Buy:release", "Pages:beginDrag",
                       "Pages:drag", "Pages:drag", "Pages:endDrag"}));
}

TEST(ScrollView, VelocityCarriesOnAndDecaysAfterTheRelease) {
    ScrollFixture ui;
    ui.view.setVertical(false);
    ui.drag({-10, 0}, 5);
    const float dragged = ui.view.velocity().x;
    // The measured velocity follows the content's 600 units per second leftwards.
    EXPECT_LT(dragged, -200);
    EXPECT_GT(dragged, -600);

    ui.release();
    const float perFrame = std::pow(ui.view.decelerationRate(), kFrame);
    EXPECT_NEAR(ui.view.velocity().x, dragged * perFrame, 1e-2f);
    for (int i = 0; i < 5; ++i) {
        const float before = ui.view.velocity().x;
        const float position = ui.content.anchoredPosition().x;
        ui.frames(1);
        EXPECT_NEAR(ui.view.velocity().x, before * perFrame, 1e-2f);
        EXPECT_NEAR(ui.content.anchoredPosition().x, position + before * perFrame * kFrame, 1e-3f);
    }
    ui.frames(600);
    EXPECT_EQ(ui.view.velocity(), Vector2::zero());
    const float rest = ui.content.anchoredPosition().x;
    EXPECT_LT(rest, -100);
    ui.frames(10);
    EXPECT_EQ(ui.content.anchoredPosition().x, rest);

    // Without inertia the content stops where the drag left it.
    ui.view.setInertia(false);
    ui.drag({-10, 0}, 5);
    ui.release();
    EXPECT_EQ(ui.view.velocity(), Vector2::zero());
    EXPECT_NEAR(ui.content.anchoredPosition().x, rest - 50, 1e-3f);

    // A velocity set from outside moves the content; zero holds it.
    ui.view.setInertia(true);
    ui.view.setVelocity({-120, 0});
    ui.frames(1);
    EXPECT_LT(ui.content.anchoredPosition().x, rest - 50);
    ui.view.setVelocity({});
    const float held = ui.content.anchoredPosition().x;
    ui.frames(3);
    EXPECT_EQ(ui.content.anchoredPosition().x, held);
}

TEST(ScrollView, PullingPastTheEdgeStretchesAndSpringsBackUnlessClamped) {
    ScrollFixture ui;
    ui.view.setVertical(false);
    ui.drag({20, 0}, 3);  // 60 units to the right of the left edge
    const float stretched = ui.content.anchoredPosition().x;
    EXPECT_GT(stretched, 10);
    EXPECT_LT(stretched, 60);
    ui.release();
    ui.frames(120);
    EXPECT_NEAR(ui.content.anchoredPosition().x, 0, 0.01f);
    EXPECT_EQ(ui.view.velocity(), Vector2::zero());

    ui.view.setMovementType(ScrollView::MovementType::Clamped);
    ui.drag({20, 0}, 3);
    EXPECT_NEAR(ui.content.anchoredPosition().x, 0, 1e-3f);
    ui.release();
}

TEST(ScrollView, ScrollbarsFollowAndDriveThePosition) {
    ScrollFixture ui;
    SceneObject& barObject = ui.element("Bar", {640, 100}, {300, 20});
    Scrollbar& bar = barObject.addComponent<Scrollbar>();
    SceneObject& handleObject = ui.engine.createObject("Handle", &barObject.node());
    UiRect& handle = handleObject.addComponent<UiRect>();
    handle.setSizeDelta({0, 0});
    bar.setHandle(handle);
    ui.view.setHorizontalScrollbar(bar);
    ui.view.setInertia(false);
    std::vector<Vector2> heard;
    ui.view.onValueChanged().add([&](Vector2 value) { heard.push_back(value); });

    ui.drag({-30, 0}, 5);  // 150 of the 600 hidden units
    ui.release();
    EXPECT_NEAR(bar.size(), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(bar.value(), 0.25f, 1e-5f);
    EXPECT_NEAR(ui.view.horizontalNormalizedPosition(), 0.25f, 1e-5f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().x, 0.25f, 1e-5f);
    // The handle covers a third of the bar, a quarter of the way along the rest.
    EXPECT_NEAR(handle.anchorMin().x, 0.25f * (2.0f / 3.0f), 1e-5f);
    EXPECT_NEAR(handle.anchorMax().x, 0.25f * (2.0f / 3.0f) + 1.0f / 3.0f, 1e-5f);

    bar.setValue(1);
    EXPECT_NEAR(ui.content.anchoredPosition().x, -600, 1e-3f);
    ui.view.setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(ui.content.anchoredPosition().x, -300, 1e-3f);
    // Vertically 400 of 600 units are hidden; the top edge is at the view's top, so 1.
    EXPECT_NEAR(ui.view.verticalNormalizedPosition(), 1, 1e-5f);
}

}  // namespace
}  // namespace platform
