// The game's own options on the `fairway` command line: the autoplay and the course, golfer and
// weather it plays. The engine hands back the arguments it does not know (platform::Options), and
// these are parsed from them; anything else is an unknown option.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct GameOptions {
    bool autoplay = false;
    std::optional<int> course;  // 1 or 2
    std::optional<int> golfer;  // 0 or 1
    std::string weather;        // "sunny", "rainy" or "cloudy"; empty: the stored weather
};

struct ParsedGameOptions {
    GameOptions options;
    // Empty on success; otherwise a one-line message for exit status 2.
    std::string error;
};

ParsedGameOptions parseGameOptions(const std::vector<std::string>& arguments);
// The options' lines in the usage text.
std::string gameUsageText();

}  // namespace app
