// The game's options as the command line hands them over: what they set, and the one-line errors
// for bad values and for options that are nobody's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/app/GameOptions.h"
#include "platform/host/Options.h"

namespace app {
namespace {

using Arguments = std::vector<std::string>;

// Parsing runs in two stages: the engine takes its own options, such as the seed, and leaves the
// rest in unclaimed, which is the game parser's whole input.
TEST(GameOptionsTest, TheEngineHandsBackWhatTheGameParses) {
    const platform::ParsedOptions engine = platform::parseOptions(
        {"--headless", "--autoplay", "--course", "2", "--seed", "7", "--weather", "rainy"});
    ASSERT_EQ(engine.error, "");
    EXPECT_EQ(engine.options.seed, 7u);
    const ParsedGameOptions game = parseGameOptions(engine.unclaimed);
    ASSERT_EQ(game.error, "");
    EXPECT_TRUE(game.options.autoplay);
    EXPECT_EQ(game.options.course, 2);
    // An option not given stays empty rather than 0, because 0 is a valid golfer.
    EXPECT_FALSE(game.options.golfer);
    EXPECT_EQ(game.options.weather, "rainy");

    const ParsedGameOptions none = parseGameOptions({});
    EXPECT_EQ(none.error, "");
    EXPECT_FALSE(none.options.autoplay);
}

TEST(GameOptionsTest, BadValuesAndUnknownOptionsAreUsageErrors) {
    struct BadCase {
        Arguments arguments;
        std::string error;
    };
    // A missing value gets the same message as one out of range. The lone golfer option has a
    // valid value and fails only because autoplay is absent, while a stray 2 that follows no
    // option expecting a value is reported as an unknown option.
    const BadCase cases[] = {
        {{"--autoplay", "--course", "3"}, "--course takes 1 or 2"},
        {{"--autoplay", "--course"}, "--course takes 1 or 2"},
        {{"--autoplay", "--golfer", "2"}, "--golfer takes 0 or 1"},
        {{"--autoplay", "--weather", "snowy"}, "--weather takes sunny, rainy or cloudy"},
        {{"--golfer", "1"}, "--course, --golfer and --weather go with --autoplay"},
        {{"--bogus"}, "unknown option --bogus (see fairway --help)"},
        {{"--autoplay", "2"}, "unknown option 2 (see fairway --help)"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.error);
        // The whole text is compared, so rewording a message means changing its row too.
        EXPECT_EQ(parseGameOptions(bad.arguments).error, bad.error);
    }
}

}  // namespace
}  // namespace app
