/*
 * Turns the command line into settings and supplies the usage text and the default place of the
 * preferences store. Parsing walks the arguments once, and a bad value stops it with a message. An
 * argument it does not recognise is set aside for the game instead of being an error. Rules that
 * link two options wait until the walk is over, so the options may come in any order.
 */
#include "platform/host/Options.h"

#include <cstdlib>

#include "platform/core/NumberText.h"

namespace platform {

std::string usageText(const std::string& gameOptions) {
    // The text is cut in two so that the game's lines fall just before --help. They are joined as
    // they are, so a non-empty `gameOptions` must end with a line break.
    return R"(usage: fairway [--headless] [options]

  fairway                      play in a window (F11 for fullscreen); with no display, say so
  fairway --headless           run with no window and no sound device

options:
  --script FILE                scripted input; the run ends when the script ends
  --frames N                   end after N frames
  --dt SECONDS                 frame length in headless mode (default 1/60)
  --scene NAME                 start in this scene instead of the logo scene
  --prefs FILE                 preferences store (default: $XDG_DATA_HOME/fairway/prefs.json)
  --log FILE|-                 log lines (headless default: standard output; window: fairway.log
                               beside the store)
  --trace FILE|-               engine events, one a line: F<frame> <event>
  --seed N                     seed of all random draws (default: 1)
  --ads test|paced|none        simulated ad networks: test adverts at once (headless default),
                               within seconds and at most one every 3 minutes (window default),
                               or never
  --monkey SEED                random taps, holds, drags and keys (seeded) on every scene, checking
                               as it goes; the first fault ends the run with status 1 (default
                               --frames 36000)
  --screenshot FILE            when the run ends, write the last drawn frame as a PNG (headless
                               runs draw offscreen for it)
  --render-scale S             draw the 3D world at S (above 0, at most 1) of the screen's width
                               and height, stretched under the full-size interface (default: 1,
                               or less on a software renderer)
  --bench N                    headless: after a warm-up, draw N frames offscreen as fast as they
                               go and print frames per second, milliseconds per frame (game,
                               physics, drawing and its passes) and processor time per frame;
                               the log is dropped unless --log is given
  --bench-lead-in N            with --bench: run N frames before the warm-up, so that the
                               measured frames start after them (past a hole's fly-over)
  --size WIDTHxHEIGHT          the window's size in pixels, or the screen's in a headless run
                               (default 1280x720); a portrait shape shows the turn-your-phone
                               screen
)" + gameOptions +
           R"(  --help                       this text

exit status: 0 success, 1 a script check failed, 2 bad usage
)";
}

// An empty variable counts as unset. With HOME at /home/me and no XDG_DATA_HOME this gives
// /home/me/.local/share/fairway/prefs.json; with neither, the path is relative to the working
// directory.
std::string defaultPrefsPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (dataHome && *dataHome) {
        base = dataHome;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/fairway/prefs.json";
}

// When an option is repeated, the last value given stands.
ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    // Returns a copy of the result so far, so on failure the options hold what was read up to the
    // bad one. Check `error` before using them.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Steps `i` past the value, so the loop does not read it again as an option. Whatever
        // comes next is taken, even with a leading dash, which is how "--log -" works. At the end
        // of the list it returns false and leaves `out` alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            // Parsing carries on, so a bad option later in the line still reports its error.
            options.help = true;
        } else if (option == "--script" || option == "--scene" || option == "--prefs" ||
                   option == "--log" || option == "--trace" || option == "--screenshot") {
            // An empty value is refused because an empty string in these fields stands for an
            // option not given.
            if (!value(text) || text.empty()) return fail(option + " needs a value");
            if (option == "--script") options.scriptPath = text;
            if (option == "--scene") options.scene = text;
            if (option == "--prefs") options.prefsPath = text;
            if (option == "--log") options.logPath = text;
            if (option == "--trace") options.tracePath = text;
            if (option == "--screenshot") options.screenshotPath = text;
        } else if (option == "--bench") {
            long long frames = 0;
            // The tests run left to right: the number is parsed only once a value was there, and
            // compared only once it parsed.
            if (!value(text) || !parseNumber(text, frames) || frames < 1) {
                return fail("--bench needs a whole number of frames, 1 or more");
            }
            options.benchFrames = frames;
            // A bench implies headless, with or without --headless on the line.
            options.headless = true;
        } else if (option == "--bench-lead-in") {
            long long frames = 0;
            if (!value(text) || !parseNumber(text, frames) || frames < 0) {
                return fail("--bench-lead-in needs a whole number of frames, 0 or more");
            }
            options.benchLeadIn = frames;
        } else if (option == "--render-scale") {
            float scale = 0;
            // Written as !(scale > 0) because a comparison with NaN is false, so NaN is refused
            // too. Zero is refused as well: in the options it means that the renderer chooses.
            if (!value(text) || !parseNumber(text, scale) || !(scale > 0) || scale > 1) {
                return fail("--render-scale needs a share of the screen, above 0 and at most 1");
            }
            options.renderScale = scale;
        } else if (option == "--monkey") {
            unsigned long long seed = 0;
            if (!value(text) || !parseNumber(text, seed))
                return fail("--monkey needs a whole number, the seed of its input");
            options.monkeySeed = seed;
        } else if (option == "--frames") {
            long long frames = 0;
            // Zero is accepted and kept apart from no --frames at all, since the field is
            // optional.
            if (!value(text) || !parseNumber(text, frames) || frames < 0) {
                return fail("--frames needs a whole number of frames, 0 or more");
            }
            options.frames = frames;
        } else if (option == "--dt") {
            float seconds = 0;
            // The negated comparison refuses NaN along with zero and negative lengths.
            if (!value(text) || !parseNumber(text, seconds) || !(seconds > 0) || seconds > 1) {
                return fail("--dt needs a frame length in seconds, above 0 and at most 1");
            }
            options.frameSeconds = seconds;
        } else if (option == "--seed") {
            unsigned long long seed = 0;
            if (!value(text) || !parseNumber(text, seed))
                return fail("--seed needs a whole number");
            options.seed = seed;
        } else if (option == "--ads") {
            if (!value(text) || (text != "test" && text != "paced" && text != "none")) {
                return fail("--ads takes test, paced or none");
            }
            options.ads = text;
        } else if (option == "--size") {
            int width = 0, height = 0;
            // A missing value gives npos, the same as a value with no x, so one test covers both.
            // For 1280x720 the x is at index 4, leaving "1280" before it and "720" after.
            const size_t cross = value(text) ? text.find('x') : std::string::npos;
            if (cross == std::string::npos || !parseNumber(text.substr(0, cross), width) ||
                !parseNumber(text.substr(cross + 1), height) || width < 1 || height < 1) {
                return fail("--size takes WIDTHxHEIGHT in pixels, as 1280x720");
            }
            options.screenWidth = width;
            options.screenHeight = height;
        } else {
            // The values of a game option arrive here on later turns as arguments of their own,
            // which keeps them in order behind it. A value spelled like an engine option would be
            // taken by the engine instead.
            parsed.unclaimed.push_back(option);
        }
    }
    // Checked after the loop so that --bench may follow --bench-lead-in. A lead-in of 0 passes
    // without a bench, as it equals the default.
    if (options.benchLeadIn > 0 && !options.benchFrames)
        return fail("--bench-lead-in is for a --bench run");
    // Gives a monkey run an end when the user set none. The test is for presence, so an explicit
    // --frames 0 stays 0.
    if (options.monkeySeed && !options.frames) options.frames = 36000;
    return parsed;
}

}  // namespace platform
