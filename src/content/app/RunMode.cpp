/*
 * Picks what drives the frames from what the setup left in the session. A window is tested first,
 * so a benchmark runs only when there is none.
 */
#include "content/app/RunMode.h"

#include <iostream>

#include "platform/host/BenchHost.h"
#include "platform/host/HeadlessHost.h"

namespace app {

#if !defined(__EMSCRIPTEN__)
int runFrames(Session& session) {
    platform::FrameLoop& loop = *session.loop;
    if (session.window) return session.window->run(loop);
    if (session.options.benchFrames) {
        platform::BenchSettings bench;
        bench.frames = *session.options.benchFrames;
        bench.leadInFrames = session.options.benchLeadIn;
        bench.frameSeconds = session.options.frameSeconds;
        // The benchmark's figures are only printed; the status still comes from the loop, so a
        // slow run does not fail by itself.
        const platform::BenchReport report =
            platform::runBench(loop, *session.engine, session.offscreenRenderer, bench);
        std::cout << platform::formatBenchReport(report) << std::flush;
        return loop.exitStatus();
    }
    return platform::runHeadless(loop, session.options.frameSeconds);
}
#endif

}  // namespace app
