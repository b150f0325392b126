// The command line's benchmark, drawing, screen-size and advert options: what they set, and the
// one-line errors for values out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/Options.h"

namespace platform {
namespace {

using Arguments = std::vector<std::string>;

// --bench switches headless on by itself, with no --headless among the arguments, while
// --render-scale alone leaves both headless and benchFrames at their defaults.
TEST(OptionsTest, BenchRunsHeadlessAndRenderScaleSetsTheWorldsShare) {
    ParsedOptions bench = parseOptions({"--bench", "600", "--scene", "Mode2"});
    ASSERT_EQ(bench.error, "");
    // An ASSERT, so that the test stops here when no count is set and the next line does not
    // dereference an empty value.
    ASSERT_TRUE(bench.options.benchFrames);
    EXPECT_EQ(*bench.options.benchFrames, 600);
    EXPECT_TRUE(bench.options.headless) << "a benchmark draws offscreen";
    // 0 lies outside what --render-scale accepts (above 0, at most 1), so it can stand for "not
    // given" without clashing with a real share.
    EXPECT_EQ(bench.options.renderScale, 0.0f) << "the renderer chooses by default";
    EXPECT_EQ(bench.options.benchLeadIn, 0) << "measured from the scene's start by default";
    // The lead-in stands before --bench on purpose: whether it belongs to a benchmark run can only
    // be judged once all the arguments are read.
    ParsedOptions leadIn = parseOptions({"--bench-lead-in", "390", "--bench", "600"});
    ASSERT_EQ(leadIn.error, "");
    EXPECT_EQ(leadIn.options.benchLeadIn, 390);

    ParsedOptions scaled = parseOptions({"--render-scale", "0.75"});
    ASSERT_EQ(scaled.error, "");
    EXPECT_EQ(scaled.options.renderScale, 0.75f);
    EXPECT_FALSE(scaled.options.headless);
    EXPECT_FALSE(scaled.options.benchFrames);

    const std::string usage = usageText();
    EXPECT_NE(usage.find("--bench N"), std::string::npos);
    EXPECT_NE(usage.find("--bench-lead-in N"), std::string::npos);
    EXPECT_NE(usage.find("--render-scale S"), std::string::npos);
}

TEST(OptionsTest, OutOfRangeBenchAndScaleValuesAreUsageErrors) {
    struct BadCase {
        Arguments arguments;
        std::string error;
    };
    const std::string frames = "--bench needs a whole number of frames, 1 or more";
    const std::string share = "--render-scale needs a share of the screen, above 0 and at most 1";
    const std::string leadIn = "--bench-lead-in needs a whole number of frames, 0 or more";
    // An option at the end with no value gives the same message as one with a bad value. The
    // lead-in cases carry a valid --bench 600, so that the error can only come from the lead-in;
    // the one without --bench has a message of its own.
    const BadCase cases[] = {
        {{"--bench"}, frames},
        {{"--bench", "0"}, frames},
        {{"--bench", "ten"}, frames},
        {{"--bench", "600", "--bench-lead-in"}, leadIn},
        {{"--bench", "600", "--bench-lead-in", "-1"}, leadIn},
        {{"--bench", "600", "--bench-lead-in", "soon"}, leadIn},
        {{"--bench-lead-in", "390"}, "--bench-lead-in is for a --bench run"},
        {{"--render-scale"}, share},
        {{"--render-scale", "0"}, share},
        {{"--render-scale", "1.5"}, share},
        {{"--render-scale", "-0.5"}, share},
        {{"--render-scale", "half"}, share},
    };
    for (const BadCase& bad : cases) {
        // back() needs at least one argument in each case; it shows the bad value, or the option
        // itself when the value is missing.
        SCOPED_TRACE(bad.arguments.back());
        EXPECT_EQ(parseOptions(bad.arguments).error, bad.error);
    }
    EXPECT_EQ(parseOptions({"--render-scale", "1"}).error, "") << "the whole screen is allowed";
}

TEST(OptionsTest, SizeSetsTheScreenAndAdsTakeTheirThreeModes) {
    ParsedOptions upright = parseOptions({"--size", "1080x2400"});
    ASSERT_EQ(upright.error, "");
    EXPECT_EQ(upright.options.screenWidth, 1080);
    EXPECT_EQ(upright.options.screenHeight, 2400);
    EXPECT_EQ(parseOptions({}).options.screenWidth, 0) << "the mode's own size by default";

    const std::string size = "--size takes WIDTHxHEIGHT in pixels, as 1280x720";
    // Both sides must be whole numbers above 0 with a small x between them, so 1280X720 is refused
    // for its capital letter alone.
    for (const char* bad : {"1280", "1280x", "x720", "0x720", "1280x-5", "wide", "1280X720"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(parseOptions({"--size", bad}).error, size);
    }
    EXPECT_EQ(parseOptions({"--size"}).error, size);

    EXPECT_EQ(parseOptions({}).options.ads, "") << "each mode has its own default";
    for (const char* mode : {"test", "paced", "none"})
        EXPECT_EQ(parseOptions({"--ads", mode}).options.ads, mode);
    EXPECT_EQ(parseOptions({"--ads", "often"}).error, "--ads takes test, paced or none");
}

TEST(OptionsTest, ArgumentsTheEngineDoesNotKnowAreHandedBackInOrderForTheGame) {
    // --seed is the engine's and takes its 4 along, while --course is unknown, so its 2 is handed
    // back as an argument of its own, straight after it.
    const ParsedOptions parsed =
        parseOptions({"--autoplay", "--seed", "4", "--course", "2", "--headless", "--bogus"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.seed, 4u);
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.unclaimed, (Arguments{"--autoplay", "--course", "2", "--bogus"}));

    // The game's lines come after the engine's and before --help.
    const std::string usage = usageText("  --game-only                  the game's own option\n");
    // find gives npos, the largest value, for missing text, so a usage text without the game's
    // line fails the second comparison.
    EXPECT_LT(usage.find("--bench N"), usage.find("--game-only"));
    EXPECT_LT(usage.find("--game-only"), usage.find("--help"));
}

}  // namespace
}  // namespace platform
