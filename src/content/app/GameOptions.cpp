/*
 * Turns the leftover arguments into options in a single pass from left to right. The first bad
 * argument ends the pass through refused, which pairs its message with default options, so a
 * caller has to look at error before using options. When an option is repeated, the last value
 * wins.
 */
#include "content/app/GameOptions.h"

#include <utility>

namespace app {

namespace {

ParsedGameOptions refused(std::string message) {
    return {.options = {}, .error = std::move(message)};
}

}  // namespace

std::string gameUsageText() {
    return R"(  --autoplay [--course 1|2] [--golfer 0|1] [--weather sunny|rainy|cloudy]
                               play a whole course through the controls and print a score card
)";
}

ParsedGameOptions parseGameOptions(const std::vector<std::string>& arguments) {
    GameOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // An option at the very end gets an empty value, which none of the checks below accepts,
        // so a missing value is refused like a wrong one.
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        if (option == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        if (option == "--course") {
            if (value != "1" && value != "2") return refused("--course takes 1 or 2");
            options.course = value == "1" ? 1 : 2;
        } else if (option == "--golfer") {
            if (value != "0" && value != "1") return refused("--golfer takes 0 or 1");
            options.golfer = value == "0" ? 0 : 1;
        } else if (option == "--weather") {
            if (value != "sunny" && value != "rainy" && value != "cloudy") {
                return refused("--weather takes sunny, rainy or cloudy");
            }
            options.weather = value;
        } else {
            return refused("unknown option " + option + " (see fairway --help)");
        }
        ++i;  // the value
    }
    // Checked after the loop so that the order of the options does not matter: "--course 2
    // --autoplay" passes, "--course 2" alone is refused.
    if ((options.course || options.golfer || !options.weather.empty()) && !options.autoplay) {
        return refused("--course, --golfer and --weather go with --autoplay");
    }
    return {.options = options, .error = {}};
}

}  // namespace app
