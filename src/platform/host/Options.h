// The `fairway` command line: the engine's own options. Arguments the engine does not know are
// handed back, in order, for the game to parse as its own options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Options {
    bool headless = false;
    bool help = false;
    std::string scriptPath;
    std::optional<long long> frames;
    float frameSeconds = 1.0f / 60.0f;
    std::string scene;
    std::string prefsPath;
    // Empty: the mode's default (headless: standard output; window: fairway.log beside the store).
    std::string logPath;
    std::string tracePath;
    unsigned long long seed = 1;
    // Empty: the mode's default (headless: "test"; window: "paced").
    std::string ads;
    // --monkey SEED: seeded random input on every scene with checks as it goes (a stress run).
    std::optional<unsigned long long> monkeySeed;
    std::string screenshotPath;
    // --bench N: N measured frames, drawn offscreen as fast as they go, then a report.
    std::optional<long long> benchFrames;
    // --bench-lead-in N: frames run before the bench's warm-up, so that its measurement starts
    // past the opening of a scene (a hole's fly-over) or of a script.
    long long benchLeadIn = 0;
    // The share of the screen's width and height the 3D world is drawn at; 0 lets the renderer
    // choose (reduced on software renderers only).
    float renderScale = 0;
    // --size WIDTHxHEIGHT: the window's size, or the screen's in a headless run; 0 for the
    // default (1280 x 720).
    int screenWidth = 0;
    int screenHeight = 0;
};

struct ParsedOptions {
    Options options;
    // Empty on success; otherwise a one-line message for exit status 2.
    std::string error;
    // The arguments that are not the engine's, in their order (an unknown option and its values).
    std::vector<std::string> unclaimed;
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);
// The usage text, with the game's options (lines as the engine's are laid out) after the engine's.
std::string usageText(const std::string& gameOptions = {});
// $XDG_DATA_HOME/fairway/prefs.json, or ~/.local/share/fairway/prefs.json.
std::string defaultPrefsPath();

}  // namespace platform
