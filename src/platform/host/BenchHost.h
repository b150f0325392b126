// The benchmark host: runs the frame loop's frames back to back, as fast as they go, drawing
// offscreen, and reports frames per second, the mean milliseconds of a frame split into game,
// physics and drawing, and the processor time a frame costs over all of the process's threads
// (a software renderer's rasteriser threads included). A warm-up comes first, so that shaders,
// uploads and particle systems have settled, after a lead-in when one is asked for (frames of
// the scene's opening or of a script that are not to be measured); after the measured frames a few
// more are drawn with every drawing pass waited for and timed, which tells where the drawing goes.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/host/FrameLoop.h"
#include "platform/render/OpenGLRenderBackend.h"

namespace platform {

struct BenchSettings {
    long long frames = 600;
    // Frames run before the warm-up: the part of a scene or script not to be measured.
    long long leadInFrames = 0;
    long long warmUpFrames = 120;
    // Frames drawn with pass timing after the measured ones (0: none).
    long long passTimingFrames = 120;
    float frameSeconds = 1.0f / 60.0f;
};

struct BenchReport {
    long long frames = 0;             // measured frames (fewer than asked when the run ended early)
    long long leadInFrames = 0;       // run before the warm-up
    double wallSeconds = 0;           // over the measured frames
    double cpuSeconds = 0;            // the process's processor time over the measured frames
    double mainThreadCpuSeconds = 0;  // the part of it on the thread that runs the frames
    FramePhaseTimes phases;           // summed over the measured frames
    long long passTimedFrames = 0;
    DrawingPassTimes passes;   // summed over the pass-timed frames
    DrawCallCounts drawCalls;  // of the last measured frame
    // What drew: the renderer's name (empty: nothing drew), the screen and the world's size.
    std::string renderer;
    int width = 0, height = 0;
    int worldWidth = 0, worldHeight = 0;

    double framesPerSecond() const { return wallSeconds > 0 ? frames / wallSeconds : 0; }
    // Milliseconds per measured frame of a sum of seconds.
    double perFrame(double seconds) const { return frames > 0 ? seconds * 1000.0 / frames : 0; }
    double gameSeconds() const;
};

// The process's processor time so far, over all its threads, in seconds; and that of the
// calling thread.
double processCpuSeconds();
double threadCpuSeconds();

// Runs the warm-up, the measured frames and the pass-timed ones. drawing may be null (nothing
// draws: the drawing share is the none backend's). The loop may end the run early.
BenchReport runBench(FrameLoop& loop, const Engine& engine, OpenGLRenderBackend* drawing,
                     const BenchSettings& settings);

// The report as lines of text for a person to read.
std::string formatBenchReport(const BenchReport& report);

}  // namespace platform
