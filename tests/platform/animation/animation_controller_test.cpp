// Animation controllers: clips move a panel over frames and a second trigger takes it back, every
// trigger firing is traced, triggers wait until a transition consumes them, unscaled controllers
// play at time scale 0, and the any-state, exit-time, condition and active tracks behave.
#include "platform/animation/AnimationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a property of another module (a canvas group's alpha): reached only through a
// property registered by the test, never by the animation code itself.
class Fader : public Component {
  public:
    float alpha = 1.0f;
};

AnimatedPropertyHandle faderAlpha() {
    return AnimatedProperty::add({"test.Fader.alpha", AnimationInterpolation::Linear,
                                  [](SceneObject& target, const AnimationValue& value) {
                                      if (auto* fader = target.getComponent<Fader>()) {
                                          fader->alpha = value.x;
                                      }
                                  }});
}

// A clip that slides "Panel" between two heights and fades it, over half a second.
AnimationClipHandle slide(const std::string& name, float fromY, float toY, float fromAlpha,
                          float toAlpha) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->addTrack("Panel", AnimatedProperty::localPosition())
        .key(0.0f, Vector3{0, fromY, 0})
        .key(0.5f, Vector3{0, toY, 0});
    clip->addTrack("Panel", faderAlpha()).key(0.0f, fromAlpha).key(0.5f, toAlpha);
    return clip;
}

// A window whose child "Panel" is shown by "isvideo" and hidden by "isvideoclose".
struct PopupFixture {
    Engine engine;
    std::vector<std::string> trace;
    SceneObject& window = engine.createObject("videoAnim");
    SceneObject& panel = engine.createObject("Panel", &window.node());
    Fader& fader = panel.addComponent<Fader>();
    AnimationController& controller = window.addComponent<AnimationController>();

    PopupFixture() {
        engine.trace().setSink([this](const std::string& line) { trace.push_back(line); });
        panel.node().setLocalPosition({0, -720, 0});
        controller.addState({"Hidden"})
            .addState({"Shown", slide("Show", -720, 0, 0, 1)})
            .addState({"Closing", slide("Hide", 0, -720, 1, 0)})
            .addTransition({.from = "Hidden", .to = "Shown", .trigger = "isvideo"})
            .addTransition({.from = "Shown", .to = "Closing", .trigger = "isvideoclose"});
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
    float panelY() const { return panel.node().localPosition().y; }
};

TEST(AnimationController, TriggersMoveAPanelOverTimeAndBack) {
    PopupFixture popup;
    popup.frames(10);
    EXPECT_EQ(popup.controller.currentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(popup.panelY(), -720.0f);

    popup.controller.setTrigger("isvideo");
    popup.frames(15);  // a quarter second into the half-second slide
    EXPECT_EQ(popup.controller.currentStateName(), "Shown");
    EXPECT_NEAR(popup.panelY(), -360.0f, 0.01f);
    EXPECT_NEAR(popup.fader.alpha, 0.5f, 1e-4f);

    popup.frames(30);  // past the end: the clip holds its last keyframe
    EXPECT_FLOAT_EQ(popup.panelY(), 0.0f);
    EXPECT_FLOAT_EQ(popup.fader.alpha, 1.0f);

    popup.controller.setTrigger("isvideoclose");
    popup.frames(6);
    EXPECT_EQ(popup.controller.currentStateName(), "Closing");
    EXPECT_NEAR(popup.panelY(), -144.0f, 0.01f);
    popup.frames(30);
    EXPECT_FLOAT_EQ(popup.panelY(), -720.0f);
    EXPECT_FLOAT_EQ(popup.fader.alpha, 0.0f);
}

TEST(AnimationController, EveryFiringIsTracedAndWaitsUntilATransitionTakesIt) {
    PopupFixture popup;
    // No transition of "Hidden" listens for "isvideoclose": it is traced and stays set.
    popup.controller.setTrigger("isvideoclose");
    popup.frames(5);
    EXPECT_EQ(popup.controller.currentStateName(), "Hidden");
    EXPECT_TRUE(popup.controller.isTriggerSet("isvideoclose"));

    popup.controller.setTrigger("isvideo");
    popup.controller.setTrigger("isvideo");  // twice in one frame: two events, one transition
    popup.frames(1);
    EXPECT_EQ(popup.controller.currentStateName(), "Shown");
    EXPECT_FALSE(popup.controller.isTriggerSet("isvideo"));
    // The waiting trigger is taken in the next advance, now that "Shown" listens for it.
    popup.frames(1);
    EXPECT_EQ(popup.controller.currentStateName(), "Closing");
    EXPECT_FALSE(popup.controller.isTriggerSet("isvideoclose"));

    const std::vector<std::string> expected = {"F0 trigger videoAnim isvideoclose",
                                               "F5 trigger videoAnim isvideo",
                                               "F5 trigger videoAnim isvideo"};
    EXPECT_EQ(popup.trace, expected);
}

TEST(AnimationController, ResetTriggerDropsAWaitingTrigger) {
    PopupFixture popup;
    popup.controller.setTrigger("isvideo");
    popup.controller.resetTrigger("isvideo");
    popup.frames(3);
    EXPECT_EQ(popup.controller.currentStateName(), "Hidden");
    EXPECT_EQ(popup.trace.size(), 1u);  // the firing itself is still an event
}

TEST(AnimationController, UnscaledControllersPlayWhileTheTimeScaleIsZero) {
    PopupFixture scaled;
    // A second window on the same engine plays in real time.
    SceneObject& pauseWindow = scaled.engine.createObject("PauseWindow");
    SceneObject& pausePanel = scaled.engine.createObject("Panel", &pauseWindow.node());
    pausePanel.node().setLocalPosition({0, -720, 0});
    auto& unscaled = pauseWindow.addComponent<AnimationController>();
    unscaled.setUpdateMode(AnimationUpdateMode::UnscaledTime);
    unscaled.addState({"Hidden"})
        .addState({"Shown", slide("Show", -720, 0, 0, 1)})
        .addTransition({.from = "Hidden", .to = "Shown", .trigger = "ispause"});

    scaled.engine.clock().setTimeScale(0.0f);
    scaled.controller.setTrigger("isvideo");
    unscaled.setTrigger("ispause");
    scaled.frames(15);

    EXPECT_NEAR(pausePanel.node().localPosition().y, -360.0f, 0.01f);
    // The scaled controller has taken its transition but its clip has not moved.
    EXPECT_EQ(scaled.controller.currentStateName(), "Shown");
    EXPECT_FLOAT_EQ(scaled.panelY(), -720.0f);

    scaled.engine.clock().setTimeScale(1.0f);
    scaled.frames(15);
    EXPECT_NEAR(scaled.panelY(), -360.0f, 0.01f);
}

TEST(AnimationController, AnyStateExitTimeAndConditions) {
    Engine engine;
    SceneObject& golfer = engine.createObject("varlo");
    auto swing = std::make_shared<AnimationClip>("Swing");
    swing->setLength(0.5f);
    auto& controller = golfer.addComponent<AnimationController>();
    controller.addState({"Idle"})
        .addState({"Swing", swing})
        .addState({"Cleared"})
        .addState({"Putter"})
        .addTransition({.from = "Idle", .to = "Swing", .trigger = "isgolf"})
        .addTransition({.from = "Swing", .to = "Idle", .exitTime = 1.0f})
        .addTransition({.to = "Cleared", .trigger = "iscleared"})
        .addTransition(
            {.from = "Idle",
             .to = "Putter",
             .conditions = {{.parameter = "putter", .mode = AnimationCondition::Mode::If},
                            {.parameter = "holes",
                             .mode = AnimationCondition::Mode::Greater,
                             .threshold = 2}}});

    controller.setTrigger("isgolf");
    engine.tick(kFrame);
    EXPECT_EQ(controller.currentStateName(), "Swing");
    for (int i = 0; i < 29; ++i)
        engine.tick(kFrame);
    EXPECT_EQ(controller.currentStateName(), "Swing");  // 0.5 s played: exit time reached
    engine.tick(kFrame);
    EXPECT_EQ(controller.currentStateName(), "Idle");

    controller.setBool("putter", true);
    controller.setInteger("holes", 2);
    engine.tick(kFrame);
    EXPECT_EQ(controller.currentStateName(), "Idle");  // 2 is not greater than 2
    controller.setInteger("holes", 3);
    engine.tick(kFrame);
    EXPECT_EQ(controller.currentStateName(), "Putter");

    // From any state, and ahead of the current state's own transitions.
    controller.setTrigger("iscleared");
    engine.tick(kFrame);
    EXPECT_EQ(controller.currentStateName(), "Cleared");
}

TEST(AnimationController, ActiveTracksLoopsAndInactiveObjects) {
    Engine engine;
    SceneObject& banner = engine.createObject("holeanim");
    SceneObject& title = engine.createObject("Title", &banner.node());
    auto blink = std::make_shared<AnimationClip>("Blink", true);
    blink->addTrack("Title", AnimatedProperty::active()).key(0.0f, 1.0f).key(0.5f, 0.0f);
    blink->addTrack("", AnimatedProperty::localEulerAngles())
        .key(0.0f, Vector3{0, 0, 0})
        .key(1.0f, Vector3{0, 90, 0});
    auto& controller = banner.addComponent<AnimationController>();
    controller.addState({"Rest"}).addState({"Blink", blink, 2.0f});
    controller.play("Blink");

    // Speed 2: 12 frames are 0.4 s of the clip, 18 frames 0.6 s, 36 frames 1.2 s (wrapped: 0.2).
    auto playFor = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            engine.tick(kFrame);
    };
    playFor(12);
    EXPECT_TRUE(title.activeSelf());  // a stepped track holds the earlier key
    EXPECT_NEAR(banner.node().localEulerAngles().y, 36.0f, 1e-3f);
    playFor(6);
    EXPECT_FALSE(title.activeSelf());
    playFor(18);
    EXPECT_TRUE(title.activeSelf());
    EXPECT_NEAR(banner.node().localEulerAngles().y, 18.0f, 1e-3f);

    // Deactivated, it neither plays nor keeps its state; back in its default state afterwards.
    banner.setActive(false);
    controller.setTrigger("ignored");
    playFor(5);
    EXPECT_EQ(controller.currentStateName(), "Rest");
    banner.setActive(true);
    EXPECT_TRUE(controller.isTriggerSet("ignored"));
}

}  // namespace
}  // namespace platform
