// The order of a behaviour's calls: creation in build batches, the first-frame step, physics steps
// with their accumulator and cap, per-frame and after-frame steps, services between them, changes
// made in the middle of a frame, and the engine's trace lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/CaseName.h"
#include "platform/core/Engine.h"
#include "platform/core/RecordingBehaviour.h"
#include "platform/core/RecordingService.h"
#include "platform/core/Routine.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::RecordingBehaviour;
using fixtures::RecordingService;
using fixtures::take;

// A binary fraction, so that frame times add up to whole physics steps exactly.
constexpr float kStep = 1.0f / 64;

// Waits before it records, so starting the routine writes nothing. The entry is taken by value
// because the coroutine keeps it across frames, when a caller's temporary string would be gone.
// The journal is held by reference and must outlive the routine, which has no end of its own.
Routine recordEveryFrame(Journal& journal, std::string entry) {
    for (;;) {
        co_await WaitFrame{};
        journal.push_back(entry);
    }
}

// Counts whole entries, object name included, so "A:update" does not match "A:lateUpdate".
size_t countOf(const Journal& journal, const std::string& entry) {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
}

// Sets the physics step to kStep, so that a tick of kStep at normal time scale runs one physics
// step. The expected journals below rely on this.
class LifecycleTest : public ::testing::Test {
  protected:
    LifecycleTest() { engine.clock().setFixedDeltaTime(kStep); }

    RecordingBehaviour& add(const std::string& name, Node* parent = nullptr) {
        return engine.createObject(name, parent).addComponent<RecordingBehaviour>(journal);
    }

    // Declared before the engine: the engine's teardown still records into it.
    Journal journal;
    Engine engine;
};

// Inside a batch, awake is held back until the batch function has returned. Objects can therefore
// be wired to each other and given their settings first.
TEST_F(LifecycleTest, BuildBatchWakesEveryBehaviourOnceTheWholeBatchExists) {
    bool secondExistedAtFirstAwake = false;
    RecordingBehaviour* first = nullptr;
    RecordingBehaviour* second = nullptr;
    engine.build([&] {
        first = &add("First");
        first->configured = 1;
        // Can be set in time for awake only because the batch delays it. After a plain creation it
        // would miss that hook.
        first->reaction = [&](const std::string& hook) {
            if (hook == "awake") secondExistedAtFirstAwake = engine.find("Second") != nullptr;
        };
        second = &add("Second");
        second->configured = 2;
        EXPECT_TRUE(journal.empty()) << "awake ran inside the batch";
    });
    // A behaviour gets its awake and onEnable together before the next one wakes, in order of
    // creation.
    EXPECT_EQ(journal,
              (Journal{"First:awake", "First:onEnable", "Second:awake", "Second:onEnable"}));
    EXPECT_TRUE(secondExistedAtFirstAwake);
    EXPECT_EQ(first->seenInAwake, 1);
    EXPECT_EQ(second->seenInAwake, 2);
}

TEST_F(LifecycleTest, OutsideABatchAwakeRunsAtCreation) {
    RecordingBehaviour& lone = add("Lone");
    EXPECT_EQ(take(journal), (Journal{"Lone:awake", "Lone:onEnable"}));
    lone.configured = 5;
    // Awake has run, or this would be -1, and it saw the default 0. The 5 was set too late.
    EXPECT_EQ(lone.seenInAwake, 0);
}

// Fixes the order of a whole frame: starts come before physics, input is read between physics and
// update, and routines resume after every update but before the services advance.
TEST_F(LifecycleTest, OneFrameRunsItsStepsInTheDocumentedOrder) {
    engine.addService<RecordingService>(journal);
    engine.build([&] {
        add("A");
        add("B").startRoutine(recordEveryFrame(journal, "B:routine"));
    });
    take(journal);

    engine.tick(kStep);
    EXPECT_EQ(
        take(journal),
        (Journal{"service:beginFrame", "A:start", "B:start", "A:fixedUpdate", "B:fixedUpdate",
                 "service:physicsStep", "service:processInput", "A:update", "B:update", "B:routine",
                 "service:advance", "A:lateUpdate", "B:lateUpdate", "service:render"}));

    // The second frame is the same apart from the starts, which come once in a behaviour's life.
    engine.tick(kStep);
    EXPECT_EQ(take(journal), (Journal{"service:beginFrame", "A:fixedUpdate", "B:fixedUpdate",
                                      "service:physicsStep", "service:processInput", "A:update",
                                      "B:update", "B:routine", "service:advance", "A:lateUpdate",
                                      "B:lateUpdate", "service:render"}));
}

// The wait counts game time from when the routine starts, so time spent on hold must not use it
// up.
Routine waitThenRecord(Journal& journal, float seconds, std::string entry) {
    co_await WaitSeconds{seconds};
    journal.push_back(entry);
}

// A held frame keeps only the services' beginFrame, processInput and render. Behaviours, routines,
// physics and advance are left out.
TEST_F(LifecycleTest, AHeldFrameReadsInputAndDrawsButRunsNoPartOfTheGame) {
    engine.addService<RecordingService>(journal);
    engine.build([&] {
        add("A");
        add("B").startRoutine(recordEveryFrame(journal, "B:routine"));
    });
    engine.tick(kStep);
    // A scale other than 1 shows that the hold is separate from the time scale: neither holding
    // nor releasing may overwrite it.
    engine.clock().setTimeScale(0.5f);
    take(journal);

    engine.setHeld(true);
    engine.setHeld(true);  // one change, one notice
    const double gameTime = engine.clock().time();
    const double realTime = engine.clock().unscaledTime();
    for (int frame = 0; frame < 3; ++frame)
        engine.tick(kStep);
    EXPECT_EQ(
        take(journal),
        (Journal{"service:held", "service:beginFrame", "service:processInput", "service:render",
                 "service:beginFrame", "service:processInput", "service:render",
                 "service:beginFrame", "service:processInput", "service:render"}));
    EXPECT_EQ(engine.clock().time(), gameTime);
    EXPECT_EQ(engine.clock().deltaTime(), 0.0f);
    // Real time goes on during a hold. The exact comparison works because multiples of 1/64 have
    // no rounding here.
    EXPECT_EQ(engine.clock().unscaledTime(), realTime + 3 * kStep);
    EXPECT_EQ(engine.clock().timeScale(), 0.5f) << "the game's own time scale is kept";

    engine.setHeld(false);
    // Two steps of real time at half scale make one step of game time, hence one fixedUpdate. Had
    // the held frames been saved up, more physics steps would run here.
    engine.tick(2 * kStep);
    EXPECT_EQ(
        take(journal),
        (Journal{"service:released", "service:beginFrame", "A:fixedUpdate", "B:fixedUpdate",
                 "service:physicsStep", "service:processInput", "A:update", "B:update", "B:routine",
                 "service:advance", "A:lateUpdate", "B:lateUpdate", "service:render"}));
}

TEST_F(LifecycleTest, AHoldBegunWithinAFrameHoldsTheRestOfItAndItsWaitsResumeAfter) {
    RecordingBehaviour& a = add("A");
    // Due at 4/64 s of game time. The first tick brings the clock to 1/64 and the second to 2/64,
    // before the hold begins in that frame's update.
    a.startRoutine(waitThenRecord(journal, 4 * kStep, "A:waited"));
    engine.tick(kStep);
    // An advert put up by a button's press, during the input phase of a frame.
    a.reaction = [&](const std::string& hook) {
        if (hook == "update") engine.setHeld(true);
    };
    take(journal);
    engine.tick(kStep);
    // There is no lateUpdate: the hold cuts the frame short right after the update that asked for
    // it.
    EXPECT_EQ(take(journal), (Journal{"A:fixedUpdate", "A:update"}));

    // Otherwise the first update after the release would put the engine on hold again.
    a.reaction = nullptr;
    for (int frame = 0; frame < 100; ++frame)
        engine.tick(kStep);
    EXPECT_TRUE(take(journal).empty());
    engine.setHeld(false);
    // Two of the four steps of the wait had passed before the hold.
    engine.tick(kStep);
    EXPECT_EQ(countOf(take(journal), "A:waited"), 0u);
    engine.tick(kStep);
    EXPECT_EQ(countOf(take(journal), "A:waited"), 1u);
}

// The frames of one case and the number of physics steps expected from all of them together.
struct PhysicsCase {
    const char* name;
    float fixedStep;
    float frameLength;
    int frames;
    float timeScale;
    size_t expectedSteps;
};

class PhysicsStepTest : public LifecycleTest, public ::testing::WithParamInterface<PhysicsCase> {};

// Counts fixedUpdate calls through the reaction and reads the clock inside each one, where delta
// time must be the fixed step whatever the frame's length or time scale.
TEST_P(PhysicsStepTest, AccumulatesScaledFrameTimeIntoWholeSteps) {
    const PhysicsCase& c = GetParam();
    engine.clock().setFixedDeltaTime(c.fixedStep);
    engine.clock().setTimeScale(c.timeScale);
    std::vector<float> stepLengths;
    RecordingBehaviour& body = add("Body");
    body.reaction = [&](const std::string& hook) {
        if (hook == "fixedUpdate") stepLengths.push_back(engine.clock().deltaTime());
    };
    for (int frame = 0; frame < c.frames; ++frame)
        engine.tick(c.frameLength);
    EXPECT_EQ(stepLengths.size(), c.expectedSteps);
    for (float length : stepLengths)
        EXPECT_EQ(length, c.fixedStep) << "delta time inside a physics step";
}

// Steps are whole multiples of the fixed step within the scaled time. Five frames of 1/64 s hold
// two steps of 2/64 with half a step left over, and four frames at half scale add up to 2/64, so
// two steps of 1/64. At double scale four frames give 8/64, four steps of 2/64. A frame of 0.25 s
// has sixteen steps due and runs the cap.
INSTANTIATE_TEST_SUITE_P(
    Frames, PhysicsStepTest,
    ::testing::Values(PhysicsCase{"OneStepPerFrame", kStep, kStep, 4, 1, 4},
                      PhysicsCase{"ShortFramesAccumulate", 2 * kStep, kStep, 5, 1, 2},
                      PhysicsCase{"LongFrameRunsSeveral", kStep, 4 * kStep, 1, 1, 4},
                      PhysicsCase{"StepsPerFrameAreCapped", kStep, 0.25f, 1, 1,
                                  Engine::kMaximumPhysicsStepsPerFrame},
                      // A 1 s frame is taken as 1/3 s: five steps of 1/16 s, not the cap.
                      PhysicsCase{"FrameClampedToAThird", 0.0625f, 1.0f, 1, 1, 5},
                      PhysicsCase{"TimeScaleZeroRunsNone", kStep, kStep, 10, 0, 0},
                      PhysicsCase{"HalfTimeScale", kStep, kStep, 4, 0.5f, 2},
                      PhysicsCase{"DoubleTimeScale", 2 * kStep, kStep, 4, 2, 4}),
    fixtures::CaseName());

TEST_F(LifecycleTest, AStallDropsTheStepsBeyondTheCap) {
    size_t steps = 0;
    add("Body").reaction = [&](const std::string& hook) {
        if (hook == "fixedUpdate") ++steps;
    };
    engine.tick(0.25f);  // sixteen steps due, eight run
    ASSERT_EQ(steps, static_cast<size_t>(Engine::kMaximumPhysicsStepsPerFrame));
    steps = 0;
    engine.tick(kStep);
    // Allows a small remainder to be carried over, but not the eight steps left out. Kept as a
    // backlog, those would all run in this frame.
    EXPECT_LE(steps, 2u) << "the dropped steps were run later";
    steps = 0;
    engine.tick(kStep);
    EXPECT_EQ(steps, 1u);
}

// A way to keep a behaviour from running, paired with the way to let it run again.
struct SilenceCase {
    const char* name;
    // Makes the behaviour silent inside the build batch; returns what wakes it again.
    std::function<std::function<void()>(SceneObject& parent, SceneObject& own,
                                        RecordingBehaviour& behaviour)>
        silence;
    // The calls right when it is woken.
    Journal onWaking;
};

class SilenceTest : public LifecycleTest, public ::testing::WithParamInterface<SilenceCase> {};

// Whatever silenced it, a behaviour must get its start in its first running frame and only once,
// even though frames have passed since it was created.
TEST_P(SilenceTest, GetsNoFrameCallsUntilWokenThenStartsOnce) {
    const SilenceCase& c = GetParam();
    std::function<void()> wake;
    engine.build([&] {
        SceneObject& parent = engine.createObject("Parent");
        SceneObject& own = engine.createObject("Quiet", &parent.node());
        // The behaviour is added and silenced within the batch, so no hook has run on it by the
        // time it falls silent.
        wake = c.silence(parent, own, own.addComponent<RecordingBehaviour>(journal));
    });
    for (int frame = 0; frame < 3; ++frame)
        engine.tick(kStep);
    // Awake is not in this list, because a disabled behaviour on an active object does get it when
    // the batch ends.
    for (const char* hook : {"start", "fixedUpdate", "update", "lateUpdate", "onEnable"})
        EXPECT_EQ(countOf(journal, "Quiet:" + std::string(hook)), 0u) << hook;
    take(journal);

    wake();
    EXPECT_EQ(take(journal), c.onWaking);
    engine.tick(kStep);
    EXPECT_EQ(take(journal),
              (Journal{"Quiet:start", "Quiet:fixedUpdate", "Quiet:update", "Quiet:lateUpdate"}));
    engine.tick(kStep);
    // The journal was emptied after the previous frame, so this looks at the second running frame
    // alone.
    EXPECT_EQ(countOf(journal, "Quiet:start"), 0u);
}

// On an inactive object, or under an inactive parent, awake itself waits for activation and then
// comes with onEnable. A disabled behaviour has already had awake, so enabling it brings onEnable
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilenceTest,
    ::testing::Values(SilenceCase{"InactiveObject",
                                  [](SceneObject&, SceneObject& own, RecordingBehaviour&) {
                                      own.setActive(false);
                                      // Captures the object that the parameter refers to, not the
                                      // parameter, so the function can still be called after the
                                      // case's lambda has returned. It needs the object to be
                                      // alive at that time.
                                      return std::function<void()>([&own] { own.setActive(true); });
                                  },
                                  {"Quiet:awake", "Quiet:onEnable"}},
                      SilenceCase{"InactiveParent",
                                  [](SceneObject& parent, SceneObject&, RecordingBehaviour&) {
                                      parent.setActive(false);
                                      return std::function<void()>(
                                          [&parent] { parent.setActive(true); });
                                  },
                                  {"Quiet:awake", "Quiet:onEnable"}},
                      SilenceCase{"DisabledBehaviour",
                                  [](SceneObject&, SceneObject&, RecordingBehaviour& behaviour) {
                                      behaviour.setEnabled(false);
                                      return std::function<void()>(
                                          [&behaviour] { behaviour.setEnabled(true); });
                                  },
                                  {"Quiet:onEnable"}}),
    fixtures::CaseName());

// Here the batch creates nothing and only activates an older object. The wake-up must not depend
// on the object having been made in that batch.
TEST_F(LifecycleTest, AnInactiveObjectActivatedInsideALaterBatchIsWoken) {
    SceneObject& dormant = engine.createObject("Dormant");
    // Comes before the behaviour is added. On an active object outside a batch, awake would run on
    // the spot.
    dormant.setActive(false);
    dormant.addComponent<RecordingBehaviour>(journal);
    engine.tick(kStep);
    ASSERT_TRUE(journal.empty());

    engine.build([&] { dormant.setActive(true); });
    EXPECT_EQ(take(journal), (Journal{"Dormant:awake", "Dormant:onEnable"}));
    engine.tick(kStep);
    EXPECT_EQ(countOf(journal, "Dormant:start"), 1u);
    EXPECT_EQ(countOf(journal, "Dormant:update"), 1u);
}

// Something done by the first behaviour's update in the second frame, to the second behaviour.
struct MidFrameCase {
    const char* name;
    // Runs once Early exists, so that Late is second in the order of calls.
    std::function<void(Engine&, LifecycleTest&)> setUp;
    std::function<void(Engine&, LifecycleTest&)> inEarlyUpdate;
    Journal secondFrame;
    Journal thirdFrame;
};

const Journal kBothRun{"Early:fixedUpdate", "Late:fixedUpdate", "Early:update",
                       "Late:update",       "Early:lateUpdate", "Late:lateUpdate"};
// What a frame looks like once Late has been silenced or destroyed.
const Journal kEarlyAlone{"Early:fixedUpdate", "Early:update", "Early:lateUpdate"};

class MidFrameTest : public LifecycleTest, public ::testing::WithParamInterface<MidFrameCase> {
  public:
    // Exposed to the cases.
    using LifecycleTest::add;
};

// Early acts in the middle of its own update, when it has had its call for this phase and Late has
// not. The rest of that frame and the whole next one show when the change takes hold.
TEST_P(MidFrameTest, ChangesTakeEffectAtTheDocumentedPoint) {
    const MidFrameCase& c = GetParam();
    RecordingBehaviour& early = add("Early");
    early.reaction = [&](const std::string& hook) {
        // The first frame is left for the starts, so the change falls in a frame in which both
        // behaviours, if present, are already running.
        if (hook == "update" && engine.frameCount() == 2) c.inEarlyUpdate(engine, *this);
    };
    c.setUp(engine, *this);
    engine.tick(kStep);
    // Drops the creation hooks and the first frame, so that the expected journals begin with the
    // second.
    take(journal);

    engine.tick(kStep);
    EXPECT_EQ(take(journal), c.secondFrame) << "second frame";
    engine.tick(kStep);
    EXPECT_EQ(take(journal), c.thirdFrame) << "third frame";
}

void addLate(Engine&, LifecycleTest& test) {
    // The cast holds because MidFrameTest passes itself as the test. It is needed to reach add,
    // which is protected in LifecycleTest.
    static_cast<MidFrameTest&>(test).add("Late");
}

// Inactive from its batch on, so it has never woken.
void addLateInactive(Engine& engine, LifecycleTest& test) {
    // The batch matters: outside one, add would wake the behaviour before it could be made
    // inactive.
    engine.build([&] { static_cast<MidFrameTest&>(test).add("Late").object().setActive(false); });
}

void noSetUp(Engine&, LifecycleTest&) {}

// Goes through the live objects, which must include inactive ones, as one case looks Late up in
// order to activate it. Throwing makes a wrong set-up fail with a clear message.
SceneObject& late(Engine& engine) {
    for (SceneObject* object : engine.liveObjects()) {
        if (object->name() == "Late") return *object;
    }
    throw std::logic_error("no object named Late");
}

// An object created or activated in mid-frame wakes at once but gets no update or lateUpdate until
// its start in the next frame. One silenced or destroyed at once loses even the update due in the
// same phase. A plain destroy lets the frame finish and runs onDisable and onDestroy after
// lateUpdate. When Early destroys itself, the loop must go on to Late without skipping it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidFrameTest,
    ::testing::Values(
        MidFrameCase{"CreatedStartsNextFrame",
                     noSetUp,
                     addLate,
                     {"Early:fixedUpdate", "Early:update", "Late:awake", "Late:onEnable",
                      "Early:lateUpdate"},
                     {"Late:start", "Early:fixedUpdate", "Late:fixedUpdate", "Early:update",
                      "Late:update", "Early:lateUpdate", "Late:lateUpdate"}},
        MidFrameCase{"ActivatedWakesAtOnceAndStartsNextFrame",
                     addLateInactive,
                     [](Engine& engine, LifecycleTest&) { late(engine).setActive(true); },
                     {"Early:fixedUpdate", "Early:update", "Late:awake", "Late:onEnable",
                      "Early:lateUpdate"},
                     {"Late:start", "Early:fixedUpdate", "Late:fixedUpdate", "Early:update",
                      "Late:update", "Early:lateUpdate", "Late:lateUpdate"}},
        MidFrameCase{"DeactivatedGetsNoMoreCalls",
                     addLate,
                     [](Engine& engine, LifecycleTest&) { late(engine).setActive(false); },
                     {"Early:fixedUpdate", "Late:fixedUpdate", "Early:update", "Late:onDisable",
                      "Early:lateUpdate"},
                     kEarlyAlone},
        MidFrameCase{"DisabledGetsNoMoreCalls",
                     addLate,
                     [](Engine& engine, LifecycleTest&) {
                         // Switches off the behaviour and leaves the object active, with the same
                         // calls expected as when the object is deactivated.
                         late(engine).getComponent<RecordingBehaviour>()->setEnabled(false);
                     },
                     {"Early:fixedUpdate", "Late:fixedUpdate", "Early:update", "Late:onDisable",
                      "Early:lateUpdate"},
                     kEarlyAlone},
        MidFrameCase{"DestroyedRunsToTheEndOfTheFrame",
                     addLate,
                     [](Engine& engine, LifecycleTest&) { engine.destroy(late(engine)); },
                     {"Early:fixedUpdate", "Late:fixedUpdate", "Early:update", "Late:update",
                      "Early:lateUpdate", "Late:lateUpdate", "Late:onDisable", "Late:onDestroy"},
                     kEarlyAlone},
        MidFrameCase{"DestroyedAtOnceStopsAtOnce",
                     addLate,
                     [](Engine& engine, LifecycleTest&) { engine.destroyImmediate(late(engine)); },
                     {"Early:fixedUpdate", "Late:fixedUpdate", "Early:update", "Late:onDisable",
                      "Late:onDestroy", "Early:lateUpdate"},
                     kEarlyAlone},
        MidFrameCase{
            "DestroyingItselfLeavesTheOthersRunning",
            addLate,
            [](Engine& engine, LifecycleTest&) { engine.destroyImmediate(*engine.find("Early")); },
            {"Early:fixedUpdate", "Late:fixedUpdate", "Early:update", "Early:onDisable",
             "Early:onDestroy", "Late:update", "Late:lateUpdate"},
            {"Late:fixedUpdate", "Late:update", "Late:lateUpdate"}}),
    fixtures::CaseName());

// Trace lines start with F and the frame count, followed by the event. Only real changes are
// written, so that a repeated setting leaves no line.
TEST_F(LifecycleTest, TraceLinesCarryTheFrameAndTheEvent) {
    Journal trace;
    engine.trace().setSink([&](const std::string& line) { trace.push_back(line); });
    engine.tick(kStep);
    engine.tick(kStep);
    engine.clock().setTimeScale(0.5f);
    engine.clock().setTimeScale(0.5f);  // no change, no line
    engine.clock().setTimeScale(0);
    engine.clock().setTimeScale(-2);  // taken as 0: no change
    // A frame at time scale 0 still counts, which is why the following lines carry F3.
    engine.tick(kStep);
    engine.clock().setTimeScale(1);
    engine.prefs().setInt("HelpWindow", 1);
    engine.prefs().setString("soundImag", "On");
    engine.quit();
    engine.quit();  // once only
    EXPECT_EQ(trace, (Journal{"F2 timescale 0.5", "F2 timescale 0", "F3 timescale 1",
                              "F3 prefs HelpWindow 1", "F3 prefs soundImag On", "F3 quit"}));
    // Quitting is only noted as a request: the engine can still be used after it, and a second
    // call adds no line.
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace platform
