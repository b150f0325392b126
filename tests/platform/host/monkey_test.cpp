// The random player: it presses the visible controls (never the avoided ones), plays the same
// input for the same seed, and ends the run at the first fault of its own checks (positions that
// are not finite, a control left off the screen, nothing to press for a minute) or of a check
// the game added.
#include "platform/host/Monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/TextFormat.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFixture.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::kFrame;
using fixtures::UiFixture;

// Runs the monkey before each frame, as the frame loop does; the frames run, up to the fault.
// The pointer's place and state in each frame go to the input trace, if one is given.
long long play(UiFixture& ui, Monkey& monkey, long long frames,
               std::vector<std::string>* input = nullptr) {
    long long played = 0;
    while (played < frames && monkey.beforeFrame()) {
        if (input) {
            input->push_back(toText(ui.engine.input().pointerPosition()) +
                             (ui.engine.input().pointerHeld() ? " held" : ""));
        }
        ui.engine.tick(kFrame);
        ++played;
    }
    return played;
}

struct MonkeyFixture : UiFixture {
    MonkeyFixture() {
        engine.ensureService<EventSystem>();
        button("Play", {640, 360});
        button("Exit", {200, 100});
    }
};

long long countOf(const Journal& journal, const std::string& entry) {
    return std::count(journal.begin(), journal.end(), entry);
}

TEST(MonkeyTest, PressesTheVisibleControlsButNeverAnAvoidedOne) {
    std::vector<std::string> first;
    for (int round = 0; round < 2; ++round) {
        MonkeyFixture ui;
        Monkey monkey(ui.engine, 11);
        monkey.avoidControl("Exit");
        std::vector<std::string> input;
        EXPECT_EQ(play(ui, monkey, 3000, &input), 3000);
        EXPECT_EQ(monkey.fault(), "");
        EXPECT_GT(countOf(ui.journal, "Play:onClick"), 20);
        EXPECT_EQ(countOf(ui.journal, "Exit:press"), 0);
        // The same seed plays the same input.
        if (round == 0) {
            first = input;
        } else {
            EXPECT_EQ(input, first);
        }
    }
    MonkeyFixture other;
    Monkey monkey(other.engine, 12);
    std::vector<std::string> input;
    play(other, monkey, 3000, &input);
    EXPECT_NE(input, first);
}

TEST(MonkeyTest, TheFirstFaultEndsTheRunWithOneLine) {
    struct Case {
        const char* name;
        std::function<void(MonkeyFixture&, Monkey&)> arrange;
        long long framesBefore;  // frames run before the fault is seen
        std::string fault;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"a check the game added",
         [](MonkeyFixture& ui, Monkey& monkey) {
             monkey.addCheck([&ui](Engine&) -> std::string {
                 return ui.engine.frameCount() >= 10 ? "ball under the ground" : "";
             });
         },
         10, "frame 10, scene : ball under the ground"},
        {"a position that is not finite",
         [nan](MonkeyFixture& ui, Monkey&) {
             ui.engine.createObject("Lost").node().setPosition({1, nan, 2});
         },
         1, "frame 1, scene : object Lost is at (1.00, nan, 2.00), not a finite point"},
        {"a control off the screen",
         [](MonkeyFixture& ui, Monkey&) {
             ui.button("Far", {2000, 360});
         },
         301,
         "frame 301, scene : control Far has been off the screen at (2000.00, 360.00) for more "
         "than 5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonkeyFixture ui;
        Monkey monkey(ui.engine, 5);
        c.arrange(ui, monkey);
        EXPECT_EQ(play(ui, monkey, 1000), c.framesBefore);
        EXPECT_EQ(monkey.fault(), c.fault);
    }
}

TEST(MonkeyTest, AGameWithNothingToPressForAMinuteIsStuck) {
    {
        UiFixture ui;
        ui.engine.ensureService<EventSystem>();
        Monkey monkey(ui.engine, 3);
        const long long minute = static_cast<long long>(Monkey::kStuckSeconds * 60);
        // Sixty seconds of frames, give or take the rounding of their sum.
        EXPECT_EQ(play(ui, monkey, minute + 100), minute);
        EXPECT_EQ(monkey.fault(), "frame 3600, scene : no control within reach for more than 60 s");
    }

    // A control that slides off the screen and back within the grace time is no fault.
    MonkeyFixture moving;
    Monkey patient(moving.engine, 3);
    SceneObject* button = moving.engine.find("Play");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(play(moving, patient, 120), 120);
    button->getComponent<UiRect>()->setAnchoredPosition({1500, 360});
    EXPECT_EQ(play(moving, patient, 180), 180);
    button->getComponent<UiRect>()->setAnchoredPosition({640, 360});
    EXPECT_EQ(play(moving, patient, 600), 600);
    EXPECT_EQ(patient.fault(), "");
}

}  // namespace
}  // namespace platform
