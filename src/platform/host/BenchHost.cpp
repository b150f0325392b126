/*
 * Drives a frame loop through unmeasured frames, then measured ones, then frames timed pass by
 * pass, and turns the result into text. runBench adds each frame's times to sums in a BenchReport,
 * using the member-pointer tables to pick the fields. Wall and processor clocks are read once
 * before and once after the measured stretch, so those figures are differences. formatBenchReport
 * divides the sums into means per frame and leaves out the parts for which nothing was drawn or
 * timed.
 */
#include "platform/host/BenchHost.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/core/Screen.h"

namespace platform {

namespace {

double steadySeconds() {
    // The steady clock's starting point is arbitrary, so only the difference of two readings means
    // anything; adjusting the system time does not disturb it.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Adds every field of a frame's times to their sums.
template <typename Times, size_t count>
void add(Times& sum, const Times& frame, double Times::*const (&fields)[count]) {
    for (double Times::*field : fields)
        sum.*field += frame.*field;
}

// A phase missing from this table stays at zero in the report, and its time then shows up as time
// outside the frame.
constexpr double FramePhaseTimes::*kPhases[] = {
    &FramePhaseTimes::starts,      &FramePhaseTimes::physics,  &FramePhaseTimes::input,
    &FramePhaseTimes::updates,     &FramePhaseTimes::routines, &FramePhaseTimes::advance,
    &FramePhaseTimes::lateUpdates, &FramePhaseTimes::render,   &FramePhaseTimes::endOfFrame};
constexpr double DrawingPassTimes::*kPasses[] = {
    &DrawingPassTimes::shadows, &DrawingPassTimes::surfaces,  &DrawingPassTimes::particles,
    &DrawingPassTimes::upscale, &DrawingPassTimes::interface, &DrawingPassTimes::present};

std::string decimals(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

}  // namespace

// Physics and render are left out because the report shows them as shares of their own; adding
// them here would count them twice in its breakdown.
double BenchReport::gameSeconds() const {
    return phases.starts + phases.input + phases.updates + phases.routines + phases.advance +
           phases.lateUpdates + phases.endOfFrame;
}

namespace {

// User and system time together: 1 s and 250000 us of user time plus 0.5 s of system time give
// 1.75.
double cpuSecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

double processCpuSeconds() {
    return cpuSecondsOf(RUSAGE_SELF);
}

// Counts the calling thread alone, so both readings of a difference must come from the same
// thread, the one that runs the frames.
double threadCpuSeconds() {
    return cpuSecondsOf(RUSAGE_THREAD);
}

BenchReport runBench(FrameLoop& loop, const Engine& engine, OpenGLRenderBackend* drawing,
                     const BenchSettings& settings) {
    BenchReport report;
    report.width = Screen::width();
    report.height = Screen::height();
    if (drawing) {
        report.renderer = drawing->info().renderer;
        const OpenGLRenderBackend::Size world = drawing->worldSizeFor(report.width, report.height);
        report.worldWidth = world.width;
        report.worldHeight = world.height;
    }
    // Drawing runs behind the frames on some renderers: the clocks start and stop with nothing
    // left to draw, so that every measured frame's drawing is inside the measurement.
    auto finishDrawing = [drawing] {
        if (drawing) drawing->finish();
    };
    report.leadInFrames = settings.leadInFrames;
    for (long long i = 0; i < settings.leadInFrames + settings.warmUpFrames; ++i) {
        // A run that ends here returns with frames at 0, which formatBenchReport tests before it
        // prints any means.
        if (!loop.frame(settings.frameSeconds)) return report;
    }
    finishDrawing();
    const double wallStart = steadySeconds();
    const double cpuStart = processCpuSeconds();
    const double threadStart = threadCpuSeconds();
    // The count is tested first, so no extra frame runs once enough are measured; a false from the
    // loop means no frame ran, and nothing is added.
    while (report.frames < settings.frames && loop.frame(settings.frameSeconds)) {
        add(report.phases, engine.lastFramePhaseTimes(), kPhases);
        ++report.frames;
    }
    finishDrawing();
    report.wallSeconds = steadySeconds() - wallStart;
    report.cpuSeconds = processCpuSeconds() - cpuStart;
    report.mainThreadCpuSeconds = threadCpuSeconds() - threadStart;
    // Taken before the pass-timed frames run, so that the counts belong to the last measured
    // frame.
    if (drawing) report.drawCalls = drawing->lastDrawCalls();

    if (!drawing || report.frames < settings.frames) return report;
    // Switched on only after the clocks have been read, because waiting for each pass would slow
    // the measured frames.
    drawing->setPassTiming(true);
    while (report.passTimedFrames < settings.passTimingFrames &&
           loop.frame(settings.frameSeconds)) {
        add(report.passes, drawing->lastPassTimes(), kPasses);
        ++report.passTimedFrames;
    }
    // Reached also when the loop ends early, so pass timing does not stay on for later drawing.
    drawing->setPassTiming(false);
    return report;
}

std::string formatBenchReport(const BenchReport& report) {
    std::string text = "bench: " + std::to_string(report.frames) + " frames at " +
                       std::to_string(report.width) + "x" + std::to_string(report.height);
    if (report.leadInFrames > 0)
        text += " after a lead-in of " + std::to_string(report.leadInFrames) + " frames";
    if (report.renderer.empty()) {
        text += ", nothing drawn\n";
    } else {
        text += ", the world drawn at " + std::to_string(report.worldWidth) + "x" +
                std::to_string(report.worldHeight) + " by " + report.renderer + "\n";
    }
    if (report.frames == 0) return text + "no frame was measured: the run ended first\n";
    const FramePhaseTimes& phases = report.phases;
    auto ms = [&report](double seconds) { return decimals(report.perFrame(seconds), 2); };
    // What the phases account for; the rest of the wall time is printed as outside the frame. With
    // 600 frames in 10 s, 3 s of game, 1.2 s of physics and 4.8 s of drawing, the line reads 16.67
    // = 5.00 + 2.00 + 8.00 + 1.67.
    const double measured = report.gameSeconds() + phases.physics + phases.render;
    text += "frames per second: " + decimals(report.framesPerSecond(), 1) + "\n";
    text += "milliseconds per frame: " + ms(report.wallSeconds) + " = game " +
            ms(report.gameSeconds()) + " + physics " + ms(phases.physics) + " + drawing " +
            ms(phases.render) + " + outside the frame " + ms(report.wallSeconds - measured) + "\n";
    text += "  game: starts " + ms(phases.starts) + ", input and interface " + ms(phases.input) +
            ", behaviours " + ms(phases.updates + phases.lateUpdates) + ", routines " +
            ms(phases.routines) + ", animation, particles and sound " + ms(phases.advance) +
            ", end of frame " + ms(phases.endOfFrame) + "\n";
    // Processor time over all threads can exceed the wall milliseconds when several threads work
    // at once.
    text += "processor time per frame: " + ms(report.cpuSeconds) + " ms over all threads, " +
            ms(report.mainThreadCpuSeconds) + " of them on the frames' own thread\n";
    if (!report.renderer.empty()) {
        const DrawCallCounts& calls = report.drawCalls;
        text += "draw calls in the last frame: shadows " + std::to_string(calls.shadows) +
                ", meshes " + std::to_string(calls.meshes) + ", particles " +
                std::to_string(calls.particles) + ", interface " + std::to_string(calls.interface) +
                "\n";
    }
    if (report.passTimedFrames > 0) {
        const DrawingPassTimes& passes = report.passes;
        // These sums cover the pass-timed frames, so perFrame, which divides by the measured ones,
        // would be wrong here: 0.3 s over 120 frames is 2.50 ms. The test above keeps the divisor
        // from being zero.
        auto pass = [&report](double seconds) {
            return decimals(seconds * 1000.0 / static_cast<double>(report.passTimedFrames), 2);
        };
        text += "drawing passes, each waited for (" + std::to_string(report.passTimedFrames) +
                " more frames), ms: shadows " + pass(passes.shadows) + ", surfaces " +
                pass(passes.surfaces) + ", particles " + pass(passes.particles) + ", upscale " +
                pass(passes.upscale) + ", interface " + pass(passes.interface) + ", present " +
                pass(passes.present) + "\n";
    }
    return text;
}

}  // namespace platform
