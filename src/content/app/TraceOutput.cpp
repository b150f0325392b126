/*
 * Connects the engine's trace to its output, flushing after each line; the engine must already
 * exist.
 */
#include "content/app/TraceOutput.h"

#include <iostream>
#include <string>

namespace app {

Exit openTrace(Session& session) {
    const std::string& path = session.options.tracePath;
    if (path.empty()) return {};
    if (path == "-") {
        session.engine->trace().setSink([](const std::string& line) {
            std::cout << line << '\n' << std::flush;
        });
        return {};
    }
    session.traceFile.open(path);
    if (!session.traceFile) return usageError("cannot open the trace file " + path);
    // The sink refers to the session's stream, which is declared before the engine and so is
    // destroyed after it.
    session.engine->trace().setSink([&file = session.traceFile](const std::string& line) {
        file << line << '\n' << std::flush;
    });
    return {};
}

}  // namespace app
