// The benchmark host without a renderer: it warms up, then measures the frames asked for (or as
// many as the run lasts), and reports every share of a frame and the processor time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/host/BenchHost.h"
#include "platform/host/FrameLoop.h"

namespace platform {
namespace {

// Counts the steps the engine gives it.
class StepCounter : public Behaviour {
  public:
    // Both counts run on for as long as the engine lives, across several bench calls in one test.
    int physicsSteps = 0;
    int updates = 0;
    void fixedUpdate() override { ++physicsSteps; }
    void update() override { ++updates; }
};

// GoogleTest builds a new fixture for each test, so every test starts with an unused engine and
// zero counts.
class BenchTest : public ::testing::Test {
  protected:
    // Each call drives the shared engine through a new FrameLoop. The frame limit covers the whole
    // run, lead-in and warm-up included, so it can end the run before any frame is measured.
    BenchReport bench(std::optional<long long> frameLimit, long long frames, long long leadIn = 0) {
        FrameLoop loop(engine, std::nullopt, frameLimit);
        BenchSettings settings;
        settings.leadInFrames = leadIn;
        settings.warmUpFrames = 10;
        settings.frames = frames;
        settings.frameSeconds = 1.0f / 50;  // one physics step a frame
        return runBench(loop, engine, nullptr, settings);
    }

    Engine engine;
    // Members are initialised in the order they are declared, so engine has to stay above this
    // reference, which points into an object created by it.
    StepCounter& counter = engine.createObject("Counter").addComponent<StepCounter>();
};

TEST_F(BenchTest, MeasuresTheFramesAskedForAndReportsEveryShare) {
    // This has to come before the call to bench, which fills in the phase times.
    EXPECT_EQ(engine.lastFramePhaseTimes().physics, 0.0) << "nothing before the first frame";
    const BenchReport report = bench(std::nullopt, 30);
    EXPECT_EQ(report.frames, 30);
    // 10 warm-up frames and 30 measured ones make 40, though the report counts only the 30.
    EXPECT_EQ(counter.updates, 40) << "the warm-up's frames run too";
    EXPECT_EQ(counter.physicsSteps, 40);
    EXPECT_EQ(report.passTimedFrames, 0) << "nothing draws, so no pass is timed";

    const FramePhaseTimes& phases = report.phases;
    // Zero is allowed because a phase with little to do can take less time than the clock can
    // tell. Processor time is checked only here and stays out of the sum against wall time below.
    for (double seconds :
         {phases.starts, phases.physics, phases.input, phases.updates, phases.routines,
          phases.advance, phases.lateUpdates, phases.render, phases.endOfFrame, report.cpuSeconds})
        EXPECT_GE(seconds, 0.0);
    EXPECT_LE(report.gameSeconds() + phases.physics + phases.render, report.wallSeconds)
        << "the shares are parts of the measured time";

    // Only the labels and the frame count are looked for, since the times differ from run to run.
    const std::string text = formatBenchReport(report);
    for (const char* part : {"bench: 30 frames at ", "nothing drawn",
                             "frames per second: ", "milliseconds per frame: ", "game ", "physics ",
                             "drawing ", "processor time per frame: "})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    EXPECT_EQ(text.find("drawing passes"), std::string::npos);
    EXPECT_EQ(text.find("lead-in"), std::string::npos) << "none was asked for";
}

TEST_F(BenchTest, ALeadInRunsBeforeTheWarmUpAndIsNotMeasured) {
    const BenchReport report = bench(std::nullopt, 30, 25);
    EXPECT_EQ(report.frames, 30);
    // 25 lead-in frames, 10 of warm-up and 30 measured make 65.
    EXPECT_EQ(counter.updates, 65) << "lead-in, warm-up and measured frames";
    EXPECT_NE(formatBenchReport(report).find("bench: 30 frames at "), std::string::npos);
    EXPECT_NE(formatBenchReport(report).find("after a lead-in of 25 frames"), std::string::npos);

    // A run that ends within the lead-in, or within the warm-up after it, measures nothing.
    for (long long frameLimit : {20LL, 30LL}) {
        // A limit of 20 stops inside the 25 lead-in frames; 30 gets through them but only halfway
        // into the warm-up, which ends at frame 35.
        SCOPED_TRACE(frameLimit);
        EXPECT_EQ(bench(frameLimit, 30, 25).frames, 0);
    }
}

TEST_F(BenchTest, ARunThatEndsEarlyReportsTheFramesItMeasured) {
    struct EarlyEnd {
        long long frameLimit;
        long long measured;
    };
    // With 10 warm-up frames, a limit of 15 leaves 5 to measure, 10 is used up exactly by the
    // warm-up, and 4 ends within it.
    for (const EarlyEnd& end : {EarlyEnd{15, 5}, EarlyEnd{10, 0}, EarlyEnd{4, 0}}) {
        SCOPED_TRACE(end.frameLimit);
        const BenchReport report = bench(end.frameLimit, 30);
        EXPECT_EQ(report.frames, end.measured);
        if (end.measured == 0) {
            EXPECT_NE(formatBenchReport(report).find("no frame was measured"), std::string::npos);
            // With no frames and no measured time the rate has to be a plain zero, not the result
            // of dividing by zero.
            EXPECT_EQ(report.framesPerSecond(), 0.0);
        }
    }
}

}  // namespace
}  // namespace platform
