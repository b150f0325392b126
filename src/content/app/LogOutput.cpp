#include "content/app/LogOutput.h"

#include <string>

#include "platform/core/Log.h"

namespace app {

Exit openLog(Session& session) {
    const platform::Options& options = session.options;
    auto& log = platform::Log::shared();
    // A benchmark measures the game, not the terminal's printing.
    if (options.benchFrames && options.logPath.empty()) return {};
    if (options.logPath == "-" || (options.logPath.empty() && options.headless)) {
        log.addStandardOutputSink();
        return {};
    }
    std::string path = options.logPath;
    if (path.empty()) {
        const std::string prefs =
            options.prefsPath.empty() ? platform::defaultPrefsPath() : options.prefsPath;
        const auto slash = prefs.find_last_of('/');
        path = (slash == std::string::npos ? std::string(".") : prefs.substr(0, slash)) +
               "/fairway.log";
    }
    bool opened = false;
    log.addFileSink(path, &opened);
    // The default file is a convenience: without it the game still runs.
    if (opened || options.logPath.empty()) return {};
    return usageError("cannot open the log file " + options.logPath);
}

}  // namespace app
