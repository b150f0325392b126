#include "content/app/AfterRun.h"

#include <cstdio>
#include <string>

#include "content/app/AutoplayRun.h"
#include "content/app/MonkeyRun.h"

namespace app {

namespace {

// False, with the reason on standard error, when the screenshot asked for cannot be written.
bool writeScreenshot(Session& session) {
    const std::string& path = session.options.screenshotPath;
    if (path.empty() || !session.saveFrame) return true;
    const std::string problem = session.saveFrame(path);
    if (problem.empty()) return true;
    std::fprintf(stderr, "fairway: screenshot %s: %s\n", path.c_str(), problem.c_str());
    return false;
}

}  // namespace

int finishRun(Session& session, int loopStatus) {
    int status = loopStatus;
    if (status != 0) std::fprintf(stderr, "fairway: %s\n", session.loop->failure().c_str());
    if (session.autoplay && !finishAutoplay(*session.autoplay) && status == 0) status = 1;
    if (!finishMonkey(session) && status == 0) status = 1;
    if (!writeScreenshot(session) && status == 0) status = 1;
    session.engine->quit();
    // The renderer's graphics objects go before the context they live in.
    session.engine.reset();
    session.window.reset();
    session.offscreen.reset();
    return status;
}

}  // namespace app
