// Panels that fade and slide on their animation triggers, through the interface properties.
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiAnimatedProperties.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

// A coarse 0.1 s step, so a 0.5 s clip takes five ticks and the values partway through can be
// worked out by hand.
constexpr float kFrame = 0.1f;

// A panel hidden off screen and transparent that slides in and fades up over 0.5 s on "show"
// and goes back on "hide".
AnimationController& makePanel(SceneObject& panel) {
    // Both tracks of a clip have keys at 0 and 0.5 s, so the fade and the slide stay in step. At
    // 0.3 s, three fifths of the way, alpha is 0.6 and y is -400 + 0.6 * 400 = -160.
    auto showClip = std::make_shared<AnimationClip>("Show");
    showClip->addTrack("", canvasGroupAlpha()).key(0, 0.0f).key(0.5f, 1.0f);
    showClip->addTrack("", anchoredPosition()).key(0, Vector2{0, -400}).key(0.5f, Vector2{0, 0});
    auto hideClip = std::make_shared<AnimationClip>("Hide");
    hideClip->addTrack("", canvasGroupAlpha()).key(0, 1.0f).key(0.5f, 0.0f);
    hideClip->addTrack("", anchoredPosition()).key(0, Vector2{0, 0}).key(0.5f, Vector2{0, -400});
    auto& controller = panel.addComponent<AnimationController>();
    // Idle has no clip, so it gives no values for alpha or position; a test that needs the panel
    // transparent beforehand sets that itself.
    controller.addState({.name = "Idle"});
    controller.addState({.name = "Shown", .clip = showClip});
    controller.addState({.name = "Hidden", .clip = hideClip});
    controller.addTransition({.from = "", .to = "Shown", .trigger = "show"});
    controller.addTransition({.from = "", .to = "Hidden", .trigger = "hide"});
    return controller;
}

TEST(AnimatedPanelTest, ATriggerFadesAndSlidesThePanelInAndASecondTakesItBack) {
    Engine engine;
    SceneObject& panel = engine.createObject("Panel");
    auto& group = panel.addComponent<CanvasGroup>();
    group.setAlpha(0);
    AnimationController& controller = makePanel(panel);

    controller.setTrigger("show");
    // The tick that takes the trigger already counts towards the clip: three ticks make 0.3 s.
    for (int i = 0; i < 3; ++i)
        engine.tick(kFrame);
    EXPECT_NEAR(group.alpha(), 0.6f, 1e-4f);
    EXPECT_NEAR(UiRect::of(panel).anchoredPosition().y, -160.0f, 1e-3f);
    // Six ticks in total reach 0.6 s, past the last key, where the end values must hold.
    for (int i = 0; i < 3; ++i)
        engine.tick(kFrame);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(UiRect::of(panel).anchoredPosition().y, 0.0f);

    controller.setTrigger("hide");
    for (int i = 0; i < 8; ++i)
        engine.tick(kFrame);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(UiRect::of(panel).anchoredPosition().y, -400.0f);
}

TEST(AnimatedPanelTest, AnUnscaledPanelMovesWhileTheGameIsPaused) {
    Engine engine;
    SceneObject& panel = engine.createObject("PauseWindow");
    AnimationController& controller = makePanel(panel);
    controller.setUpdateMode(AnimationUpdateMode::UnscaledTime);
    // With a time scale of 0 scaled time stands still, so only the unscaled update mode lets the
    // 0.5 s clip finish within these eight ticks.
    engine.clock().setTimeScale(0);
    controller.setTrigger("show");
    for (int i = 0; i < 8; ++i)
        engine.tick(kFrame);
    // Neither the test nor makePanel adds a CanvasGroup, so it has to come from the animation. The
    // ASSERT ends the test before the next line would dereference null.
    ASSERT_NE(panel.getComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(panel.getComponent<CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace
}  // namespace platform
