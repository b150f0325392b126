/*
 * Runs the setup steps in turn on one shared session and stops at the first that returns a status.
 */
#include "content/app/Startup.h"

#include "content/app/AutoplayRun.h"
#include "content/app/CommandLine.h"
#include "content/app/Drawing.h"
#include "content/app/EngineStart.h"
#include "content/app/HostChoice.h"
#include "content/app/LogOutput.h"
#include "content/app/LoopStart.h"
#include "content/app/MonkeyRun.h"
#include "content/app/TraceOutput.h"

namespace app {

Exit setUp(Session& session, const std::vector<std::string>& arguments) {
    if (const Exit exit = readCommandLine(session, arguments)) return exit;
    using Step = Exit (*)(Session&);
    // The order matters: startEngine reads the window from openHost, openTrace and startLoop need
    // the engine, and startMonkey needs the loop.
    const Step steps[] = {openHost,  openLog,       startEngine, openTrace,     attachRenderer,
                          startLoop, startAutoplay, startMonkey, loadFirstScene};
    for (const Step step : steps) {
        // Tests for a value, not for a nonzero one, so a status of 0 ends the setup too.
        if (const Exit exit = step(session)) return exit;
    }
    return {};
}

}  // namespace app
