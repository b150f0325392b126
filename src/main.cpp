// The `fairway` executable: the steps that set up one run (content/app/Startup.h), the frames,
// and what follows them.
#include <string>
#include <vector>

#include "content/app/AfterRun.h"
#include "content/app/RunMode.h"
#include "content/app/Session.h"
#include "content/app/Startup.h"

int main(int argc, char** argv) {
    app::Session session;
    if (const app::Exit exit = app::setUp(session, std::vector<std::string>(argv + 1, argv + argc)))
        return *exit;
#if defined(__EMSCRIPTEN__)
    // The browser runs the frames; the run's end comes from the last one.
    session.window->run(*session.loop, [&session](int status) { app::finishRun(session, status); });
#else
    return app::finishRun(session, app::runFrames(session));
#endif
}
