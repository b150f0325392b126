// Pointer routing to UI controls: the topmost visible control takes a press, hidden ones take
// nothing and let the press through, the pressed control hears its release wherever it happens,
// and the script's locator finds only controls that a press would really reach.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Script.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::take;
using fixtures::UiFixture;

// The middle of the 1280 x 720 reference screen.
constexpr Vector2 kCentre{640, 360};

EventSystem& events(Engine& engine) {
    return engine.ensureService<EventSystem>();
}

TEST(EventSystem, TapClicksAndAReleaseElsewhereOnlyEndsThePress) {
    UiFixture ui;
    ui.button("Play", kCentre);
    ui.button("Other", {100, 100});

    // A tap is two frames, one for the press and one for the release. The fixture adds the
    // recorder before the Button, and in each pair the recorder's entry comes first: down before
    // press, up before release, click before onClick.
    ui.tap(kCentre);
    EXPECT_EQ(take(ui.journal), (Journal{"Play:down", "Play:press", "Play:up", "Play:release",
                                         "Play:click", "Play:onClick"}));

    // Pressed, then the finger slides onto another button and lets go there.
    ui.pressAt(kCentre);
    // This one frame brings both beginDrag and the first drag. The release over Other then goes to
    // Play, which gets endDrag in place of a click, and Other journals nothing.
    ui.moveTo({100, 100});
    ui.release();
    EXPECT_EQ(take(ui.journal), (Journal{"Play:down", "Play:press", "Play:beginDrag", "Play:drag",
                                         "Play:up", "Play:release", "Play:endDrag"}));
}

TEST(EventSystem, ThePressGoesToTheTopmostControl) {
    struct Case {
        const char* arrangement;
        std::function<void(UiFixture&)> build;
        const char* pressed;
    };
    // In each case both controls overlap at kCentre, so a single tap there shows which of them
    // lies on top.
    const Case cases[] = {
        {"a later sibling covers an earlier one",
         [](UiFixture& ui) {
             ui.button("Play", kCentre);
             ui.panel("Cover", kCentre, {300, 300});
         },
         "Cover"},
        {"an earlier sibling lies below",
         [](UiFixture& ui) {
             ui.panel("Cover", kCentre, {300, 300});
             ui.button("Play", kCentre);
         },
         "Play"},
        {"a child lies above its parent",
         [](UiFixture& ui) {
             SceneObject& panel = ui.panel("Cover", kCentre, {300, 300});
             // Positions count from the parent's bottom-left corner. Cover spans 490..790 by
             // 210..510, so {150, 150} inside it is again {640, 360}.
             ui.button("Play", {150, 150}, {100, 50}, &panel);
         },
         "Play"},
        {"a canvas of higher sorting order covers, though made first",
         [](UiFixture& ui) {
             // LowCanvas is created later and keeps its default order, so creation order alone
             // would put Play in front; the sorting order has to win over it.
             ui.canvas.getComponent<Canvas>()->setSortingOrder(5);
             ui.panel("Cover", kCentre, {300, 300});
             SceneObject& low = ui.engine.createObject("LowCanvas");
             low.addComponent<Canvas>();
             ui.button("Play", kCentre, {100, 50}, &low);
         },
         "Cover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        UiFixture ui;
        c.build(ui);
        ui.tap(kCentre);
        const Journal journal = take(ui.journal);
        // front() on an empty journal is undefined, so a tap that reached nothing must stop the
        // test here.
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), std::string(c.pressed) + ":down");
        // rfind with position 0 can match only at the start, which makes it a prefix test: every
        // entry of the tap must belong to the expected control. Play gives six entries and Cover
        // three, so the lists are not compared whole.
        for (const std::string& entry : journal)
            EXPECT_EQ(entry.rfind(c.pressed, 0), 0u) << entry;
        const std::string other = std::string(c.pressed) == "Play" ? "Cover" : "Play";
        // The locator must agree with the tap. Even when Play hides just the middle 100 x 50 of
        // the 300 x 300 Cover, Cover is not found, since a press at its centre goes to Play.
        EXPECT_EQ(events(ui.engine).locateControl(other), std::nullopt);
        EXPECT_EQ(events(ui.engine).locateControl(c.pressed), kCentre);
    }
}

TEST(EventSystem, AHiddenControlTakesNothingAndLetsThePressThrough) {
    struct Case {
        const char* how;
        std::function<void(UiFixture&, SceneObject& holder, Button& top)> hide;
    };
    // Each entry hides Top in one way, either on Top itself or through its holder, and leaves
    // Below untouched.
    const Case cases[] = {
        {"inactive", [](UiFixture&, SceneObject&, Button& top) { top.object().setActive(false); }},
        {"parent inactive",
         [](UiFixture&, SceneObject& holder, Button&) { holder.setActive(false); }},
        {"group alpha 0", [](UiFixture&, SceneObject& holder,
                             Button&) { holder.addComponent<CanvasGroup>().setAlpha(0); }},
        {"group does not block raycasts",
         [](UiFixture&, SceneObject& holder, Button&) {
             holder.addComponent<CanvasGroup>().setBlocksRaycasts(false);
         }},
        {"image not a raycast target",
         [](UiFixture&, SceneObject&, Button& top) {
             top.object().getComponent<Image>()->setRaycastTarget(false);
         }},
        {"image disabled",
         [](UiFixture&, SceneObject&, Button& top) {
             top.object().getComponent<Image>()->setEnabled(false);
         }},
        {"outside a mask",
         [](UiFixture& ui, SceneObject& holder, Button&) {
             // The holder shrinks to a 10 x 10 mask in the corner, away from the button.
             holder.getComponent<UiRect>()->setSizeDelta({10, 10});
             // The holder's pivot is its bottom-left corner, so shrinking it leaves that corner
             // and Top where they were: the mask covers 0..10 on both axes while Top stays around
             // {640, 360}. The image added next is confined to the corner too and can't catch the
             // tap.
             holder.addComponent<Mask>();
             holder.addComponent<Image>();
             (void)ui;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        UiFixture ui;
        ui.button("Below", kCentre);
        // A full-screen holder in front of Below, with the Top button at the same place.
        SceneObject& holder = ui.element("Holder", {5, 5}, {1280, 720});
        // With the pivot and position both at the bottom-left corner, the holder's origin is the
        // screen's, so kCentre means the same point for Top as for Below. The {5, 5} given above
        // is overwritten.
        holder.getComponent<UiRect>()->setPivot({0, 0});
        holder.getComponent<UiRect>()->setAnchoredPosition({0, 0});
        Button& top = ui.button("Top", kCentre, {100, 50}, &holder);
        c.hide(ui, holder, top);

        // The locator and the real tap are checked separately: Top must not be found, and Below
        // must both be found and get the complete press and click.
        EXPECT_EQ(events(ui.engine).locateControl("Top"), std::nullopt);
        EXPECT_EQ(events(ui.engine).locateControl("Below"), kCentre);
        ui.tap(kCentre);
        EXPECT_EQ(take(ui.journal), (Journal{"Below:down", "Below:press", "Below:up",
                                             "Below:release", "Below:click", "Below:onClick"}));
    }
}

TEST(EventSystem, ANonInteractableButtonBlocksButDoesNotAct) {
    UiFixture ui;
    ui.button("Below", kCentre);
    SceneObject& group = ui.element("Group", kCentre, {400, 400});
    // Group spans 440..840 by 160..560, so {200, 200} inside it puts Top exactly over Below.
    Button& top = ui.button("Top", {200, 200}, {100, 50}, &group);

    // Only the button's own listeners go quiet. The recorder on the same object still gets down,
    // up and click, and Below journals nothing because Top keeps the press.
    top.setInteractable(false);
    ui.tap(kCentre);
    EXPECT_EQ(take(ui.journal), (Journal{"Top:down", "Top:up", "Top:click"}));

    // Top is switched on again so that the group alone accounts for its silence in the second tap.
    top.setInteractable(true);
    group.addComponent<CanvasGroup>().setInteractable(false);
    ui.tap(kCentre);
    EXPECT_EQ(take(ui.journal), (Journal{"Top:down", "Top:up", "Top:click"}));
}

TEST(EventSystem, APressOnALabelReachesItsButton) {
    UiFixture ui;
    Button& play = ui.button("Play", kCentre, {200, 80});
    SceneObject& label = ui.engine.createObject("Label", &play.node());
    // The label fills the whole button and is its child, so it lies in front of the button's image
    // everywhere.
    label.addComponent<UiRect>().stretchToParent();
    label.addComponent<Text>("Play");

    // The button spans x 540..740, so x 730 is near its right edge but still on the label.
    ui.tap(kCentre + Vector2{90, 0});
    EXPECT_EQ(take(ui.journal), (Journal{"Play:down", "Play:press", "Play:up", "Play:release",
                                         "Play:click", "Play:onClick"}));
    // The label covers this point as well, but a press on it ends up at Play, so it doesn't count
    // as an obstacle.
    EXPECT_EQ(events(ui.engine).locateControl("Play"), kCentre);
}

TEST(EventSystem, ListenersRunInTheInputStepBeforeUpdates) {
    // A release between two frames is seen by the behaviours' update in the same frame.
    struct Watcher : Behaviour {
        // update() dereferences both pointers, so they must be set before the first tick.
        bool* pressed = nullptr;
        std::vector<bool>* seen = nullptr;
        void update() override { seen->push_back(*pressed); }
    };
    UiFixture ui;
    bool pressed = false;
    std::vector<bool> seen;
    Button& shot = ui.button("ShotButton", kCentre);
    shot.onPress().add([&] { pressed = true; });
    shot.onRelease().add([&] { pressed = false; });
    Watcher& watcher = ui.engine.createObject("Watcher").addComponent<Watcher>();
    watcher.pressed = &pressed;
    watcher.seen = &seen;

    // Four ticks in all: one for the press, two held and one for the release. The last update must
    // already see false; if listeners ran after updates, the list would start with false and end
    // with true.
    ui.pressAt(kCentre);
    ui.frames(2);
    ui.release();
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
}

TEST(EventSystem, LocateControlPicksTheVisibleOneOfSharedNamesAndTheMaskedPart) {
    UiFixture ui;
    // The hidden button is made first, so a locator that stopped at the first matching name would
    // miss the visible one.
    Button& hidden = ui.button("Retry", {300, 300});
    hidden.object().setActive(false);
    ui.button("Retry", {900, 200});
    EXPECT_EQ(events(ui.engine).locateControl("Retry"), (Vector2{900, 200}));
    EXPECT_EQ(events(ui.engine).locateControl("Nothing"), std::nullopt);

    // A button half outside its mask is pressed at the centre of its visible half.
    SceneObject& view = ui.element("View", {400, 500}, {200, 100});
    view.addComponent<Image>();
    view.addComponent<Mask>();
    ui.button("Half", {200, 50}, {100, 40}, &view);  // spans x 450..550, the mask ends at 500
    EXPECT_EQ(events(ui.engine).locateControl("Half"), (Vector2{475, 500}));
    // This point is inside Half's rectangle but beyond the mask, so Half must not hear it.
    ui.tap({520, 500});
    EXPECT_EQ(take(ui.journal), Journal{});
    ui.tap({475, 500});
    EXPECT_EQ(take(ui.journal).front(), "Half:down");
}

TEST(EventSystem, ScriptPointerCommandsPressControlsByName) {
    UiFixture ui;
    ui.button("Play", kCentre);
    ui.button("Covered", {100, 100});
    ui.panel("Cover", {100, 100}, {200, 200});
    // Cover lies over all of Covered, so the first tap can succeed and the second has to fail.
    auto parsed = parseScript("tap Play\nframes 1\ntap Covered\n", "test.txt");
    ASSERT_EQ(parsed.error, "");
    FrameLoop loop(ui.engine, parsed.script, std::nullopt);
    // The loop gets its press points by name through this callback; nullopt for Covered is what
    // becomes the failure checked below.
    loop.setControlLocator(
        [&](const std::string& name) { return events(ui.engine).locateControl(name); });
    // Runs until the loop reports that it is done. The journal then holds Play's tap alone, so the
    // failed command pressed nothing, not even Cover.
    while (loop.frame(fixtures::kFrame)) {
    }
    EXPECT_EQ(take(ui.journal), (Journal{"Play:down", "Play:press", "Play:up", "Play:release",
                                         "Play:click", "Play:onClick"}));
    EXPECT_EQ(loop.exitStatus(), 1);
    EXPECT_NE(loop.failure().find("no visible control named Covered"), std::string::npos);
}

}  // namespace
}  // namespace platform
