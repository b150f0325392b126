/*
 * Fills the session from the arguments in two passes: the engine's parser takes its options, and
 * what it leaves unclaimed goes to the game's parser. An error in either ends the step before
 * session is changed.
 */
#include "content/app/CommandLine.h"

#include <cstdio>

namespace app {

Exit readCommandLine(Session& session, const std::vector<std::string>& arguments) {
    const platform::ParsedOptions engine = platform::parseOptions(arguments);
    if (!engine.error.empty()) return usageError(engine.error);
    const ParsedGameOptions game = parseGameOptions(engine.unclaimed);
    if (!game.error.empty()) return usageError(game.error);
    session.options = engine.options;
    session.game = game.options;
    // Answered before the combination checks, so --help beside a conflicting pair still prints the
    // usage and returns 0.
    if (session.options.help) {
        std::fputs(platform::usageText(gameUsageText()).c_str(), stdout);
        return 0;
    }
    if (session.game.autoplay && !session.options.scriptPath.empty())
        return usageError("--autoplay and --script do not go together");
    if (session.options.monkeySeed &&
        (session.game.autoplay || !session.options.scriptPath.empty()))
        return usageError("--monkey goes with neither --autoplay nor --script");
    // Loaded last, so a refused combination never reads the script file.
    if (!session.options.scriptPath.empty()) {
        auto loaded = platform::loadScript(session.options.scriptPath);
        if (!loaded.error.empty()) return usageError(loaded.error);
        session.script = std::move(loaded.script);
    }
    return {};
}

}  // namespace app
