// Timed routines: they run at once up to their first wait, wait in scaled seconds or for one
// frame, run side by side, and end with their behaviour or its object's activity.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/CaseName.h"
#include "platform/core/Engine.h"
#include "platform/core/RecordingBehaviour.h"
#include "platform/core/Routine.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::take;

// Runs small sample routines on a real engine and checks in which frame each of their steps
// happens. The sample routines append entries of the form "label@frame" to a Journal, so one
// comparison shows both the order of the steps and their timing. The fixture owns the journal, the
// engine and one object carrying a Host to start routines on; a test starts routines, ticks the
// engine and compares the journal, often with the engine's count of live routines. The ending
// tests watch a shared flag as well, which is set when a routine's frame is destroyed.
class Host : public Behaviour {};

// Reads the frame number from the current engine, so an engine must exist. Entries made before the
// first tick end in "@0".
std::string at(const std::string& label) {
    return label + "@" + std::to_string(Engine::current()->frameCount());
}

// The label is taken by value because the suspended routine needs its own copy. The journal is a
// reference and must outlive the routine.
Routine waitSeconds(Journal& journal, std::string label, float seconds) {
    journal.push_back(at(label + " begun"));
    co_await WaitSeconds{seconds};
    journal.push_back(at(label + " resumed"));
}

Routine waitFrames(Journal& journal, std::string label, int frames) {
    journal.push_back(at(label + " begun"));
    // Each pass waits first and writes afterwards: two frames begun in frame 1 give "w begun@1",
    // "w@2" and "w@3".
    for (int frame = 0; frame < frames; ++frame) {
        co_await WaitFrame{};
        journal.push_back(at(label));
    }
}

// Sets a flag when the routine's frame is destroyed, so a test sees it end.
struct FrameGuard {
    // Shared with the test, which reads the flag after the routine's frame, and this guard in it,
    // are gone.
    std::shared_ptr<bool> ended;
    ~FrameGuard() { *ended = true; }
};

Routine guarded(Journal& journal, std::shared_ptr<bool> ended) {
    // Lives in the routine's frame from before the first wait. The loop below has no exit, so the
    // flag is set when the waiting frame is destroyed from outside.
    FrameGuard guard{std::move(ended)};
    for (;;) {
        co_await WaitFrame{};
        journal.push_back(at("guarded"));
    }
}

Routine startsAnother(Journal& journal, Behaviour& owner) {
    journal.push_back(at("outer begun"));
    co_await WaitFrame{};
    // The inner routine runs up to its first wait inside this call, so its "begun" entry comes
    // before the outer routine's next line.
    owner.startRoutine(waitFrames(journal, "inner", 1));
    journal.push_back(at("outer after starting inner"));
}

class RoutineTest : public ::testing::Test {
  protected:
    Host& host() { return *object.getComponent<Host>(); }
    void tickFrames(int frames, float length) {
        for (int frame = 0; frame < frames; ++frame)
            engine.tick(length);
    }

    // Declared before the engine and so destroyed after it, since routines still held by the
    // engine refer to this journal.
    Journal journal;
    Engine engine;
    // Must follow the engine, because members are initialised in order of declaration and this one
    // creates its object there.
    SceneObject& object = [this]() -> SceneObject& {
        SceneObject& made = engine.createObject("Host");
        made.addComponent<Host>();
        return made;
    }();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    host().startRoutine(waitSeconds(journal, "first", 1));
    EXPECT_EQ(journal, (Journal{"first begun@0"}));
    EXPECT_EQ(engine.routineCount(), 1u);
}

TEST_F(RoutineTest, AFrameWaitBegunInAnUpdateResumesInTheNextFrame) {
    struct Starter : Behaviour {
        Journal* sink = nullptr;
        void update() override {
            // Without the frame check a new routine would start in every update.
            if (Engine::current()->frameCount() == 1) startRoutine(waitFrames(*sink, "w", 2));
        }
    };
    engine.createObject("Starter").addComponent<Starter>().sink = &journal;
    tickFrames(4, 1.0f / 60);
    EXPECT_EQ(journal, (Journal{"w begun@1", "w@2", "w@3"}));
    EXPECT_EQ(engine.routineCount(), 0u);
}

struct SecondsCase {
    const char* name;
    float frameLength;
    float timeScale;
    float seconds;
    // Counted from 1, the first tick after the wait began.
    int expectedFrame;
};

class SecondsWaitTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsWaitTest, ResumesOnTheFirstFrameAtWhichTheScaledTimeHasPassed) {
    const SecondsCase& c = GetParam();
    engine.clock().setTimeScale(c.timeScale);
    host().startRoutine(waitSeconds(journal, "wait", c.seconds));
    int resumedAt = 0;
    // Searches well past the expected frame, so a late resume is reported with its own number; 0
    // means that it did not resume.
    for (int frame = 1; frame <= 3 * c.expectedFrame && resumedAt == 0; ++frame) {
        engine.tick(c.frameLength);
        // The first entry is "begun"; a second one means the wait is over.
        if (journal.size() > 1) resumedAt = frame;
    }
    EXPECT_EQ(resumedAt, c.expectedFrame);
}

// Each frame adds its length times the time scale: at 0.25 s and half scale that is 0.125 s, so
// one second takes 8 frames; at double scale it is 0.5 s and takes 2.
INSTANTIATE_TEST_SUITE_P(
    Frames, SecondsWaitTest,
    ::testing::Values(SecondsCase{"QuarterSecondFrames", 0.25f, 1, 1, 4},
                      SecondsCase{"SixtiethFrames", 1.0f / 60, 1, 0.5f, 30},
                      // Three float frames of 0.1 s add up to a hair under 0.3f.
                      SecondsCase{"TenthFrames", 0.1f, 1, 0.3f, 3},
                      // Frames longer than 1/3 s count as 1/3 s.
                      SecondsCase{"SlowFramesAreClamped", 2.0f, 1, 1, 3},
                      SecondsCase{"FastFrames", 1.0f / 240, 1, 0.05f, 12},
                      SecondsCase{"HalfTimeScale", 0.25f, 0.5f, 1, 8},
                      SecondsCase{"DoubleTimeScale", 0.25f, 2, 1, 2}),
    fixtures::CaseName());

TEST_F(RoutineTest, AtTimeScaleZeroSecondsWaitsHoldAndFrameWaitsGoOn) {
    engine.clock().setTimeScale(0);
    host().startRoutine(waitSeconds(journal, "seconds", 0.25f));
    host().startRoutine(waitFrames(journal, "frame", 100));
    take(journal);
    tickFrames(50, 1.0f / 60);
    EXPECT_EQ(journal.size(), 50u);
    EXPECT_EQ(journal.back(), "frame@50");
    take(journal);

    engine.clock().setTimeScale(1);
    // Four frames of 1/16 s make exactly the 0.25 s asked for, so the wait ends in frame 54.
    // Nothing was credited for the 50 frames at scale zero. Within frame 54 the routine started
    // first resumes first.
    tickFrames(4, 1.0f / 16);
    EXPECT_EQ(journal,
              (Journal{"frame@51", "frame@52", "frame@53", "seconds resumed@54", "frame@54"}));
}

TEST_F(RoutineTest, SeveralOfOneKindRunSideBySide) {
    host().startRoutine(waitSeconds(journal, "a", 0.5f));
    host().startRoutine(waitSeconds(journal, "b", 0.25f));
    host().startRoutine(waitSeconds(journal, "c", 0.5f));
    EXPECT_EQ(engine.routineCount(), 3u);
    take(journal);
    tickFrames(3, 0.25f);
    // The shorter wait ends first although it began second; the two that end in the same frame
    // keep their starting order.
    EXPECT_EQ(journal, (Journal{"b resumed@1", "a resumed@2", "c resumed@2"}));
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineBegunByARoutineRunsAtOnceAndResumesNextFrame) {
    host().startRoutine(startsAnother(journal, host()));
    tickFrames(3, 1.0f / 60);
    EXPECT_EQ(journal, (Journal{"outer begun@0", "inner begun@1", "outer after starting inner@1",
                                "inner@2"}));
}

TEST_F(RoutineTest, ADisabledBehaviourKeepsItsRoutines) {
    host().startRoutine(waitFrames(journal, "frame", 2));
    // Disabling the behaviour differs from deactivating its object, which does end the routine, as
    // the ending cases below show.
    host().setEnabled(false);
    tickFrames(2, 1.0f / 60);
    EXPECT_EQ(journal, (Journal{"frame begun@0", "frame@1", "frame@2"}));
}

struct EndingCase {
    const char* name;
    std::function<void(Engine&, SceneObject&)> end;
    // Frames the routine still runs in after the request (to the end of the frame's destruction).
    int framesStillRunning;
};

class RoutineEndingTest : public RoutineTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RoutineEndingTest, EndsWithItsBehaviourAndIsReleased) {
    auto ended = std::make_shared<bool>(false);
    host().startRoutine(guarded(journal, ended));
    engine.tick(1.0f / 60);
    ASSERT_EQ(journal, (Journal{"guarded@1"}));

    GetParam().end(engine, object);
    // Gives a routine that wrongly survived three chances to write another entry.
    tickFrames(3, 1.0f / 60);
    Journal expected{"guarded@1"};
    if (GetParam().framesStillRunning == 1) expected.push_back("guarded@2");
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(*ended) << "the routine's frame was not released";
    EXPECT_EQ(engine.routineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineEndingTest,
    ::testing::Values(
        EndingCase{"ObjectDestroyedAtOnce",
                   [](Engine& engine, SceneObject& object) { engine.destroyImmediate(object); }, 0},
        EndingCase{"ObjectDestroyedAtTheEndOfTheFrame",
                   [](Engine& engine, SceneObject& object) { engine.destroy(object); }, 1},
        EndingCase{"BehaviourDestroyed",
                   [](Engine& engine, SceneObject& object) {
                       // Removes the behaviour alone; its object stays.
                       engine.destroy(*object.getComponent<Host>());
                   },
                   0},
        // Documented: deactivation ends the routine; reactivating does not bring it back.
        EndingCase{"ObjectDeactivatedAndReactivated",
                   [](Engine& engine, SceneObject& object) {
                       object.setActive(false);
                       // Lets a frame pass while the object is inactive, before it is switched on
                       // again.
                       engine.tick(1.0f / 60);
                       object.setActive(true);
                   },
                   0}),
    fixtures::CaseName());

TEST(RoutineTeardownTest, RoutinesStillWaitingWhenTheEngineGoesAreReleased) {
    Journal journal;
    auto ended = std::make_shared<bool>(false);
    {
        // The inner scope destroys the engine while the routine still waits; the journal and the
        // flag outlive it.
        Engine engine;
        engine.createObject("Host").addComponent<Host>().startRoutine(guarded(journal, ended));
        engine.tick(1.0f / 60);
        EXPECT_FALSE(*ended);
    }
    EXPECT_TRUE(*ended);
}

}  // namespace
}  // namespace platform
