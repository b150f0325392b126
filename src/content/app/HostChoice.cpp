/*
 * Decides what the frames are drawn on and records it in the session: window is set, or offscreen
 * is set, or both stay null when a headless run draws nothing. Later steps branch on these
 * pointers rather than on the options, for example when the advert service and the frame runner
 * are chosen. It has to run while session.script still holds the script, because startLoop moves
 * it away.
 */
#include "content/app/HostChoice.h"

#include <algorithm>
#include <string>

#include "platform/core/Screen.h"

namespace app {

namespace {

bool takesScreenshots(const std::optional<platform::Script>& script) {
    return script &&
           std::any_of(script->commands.begin(), script->commands.end(),
                       [](const platform::ScriptCommand& command) {
                           return command.kind == platform::ScriptCommand::Kind::Screenshot;
                       });
}

}  // namespace

Exit openHost(Session& session) {
    const platform::Options& options = session.options;
    // Screenshots can be asked for by option or by a command inside the script; either one makes
    // the run need something to draw on.
    const bool screenshots = !options.screenshotPath.empty() || takesScreenshots(session.script);
    session.drawing.worldScale = options.renderScale;
    std::string reason;
#if defined(__EMSCRIPTEN__)
    platform::WebHostSettings settings;
    settings.drawing = session.drawing;
    settings.drawing.keepFrames = screenshots;
    settings.prefsPath =
        options.prefsPath.empty() ? platform::defaultPrefsPath() : options.prefsPath;
    session.window = platform::WebHost::open(settings, &reason);
    if (!session.window) return usageError(reason);
#else
    if (!options.headless) {
        platform::WindowHostSettings settings;
        settings.drawing = session.drawing;
        // The width alone decides whether a size was given; otherwise the settings keep their own
        // default size.
        if (options.screenWidth > 0) {
            settings.width = options.screenWidth;
            settings.height = options.screenHeight;
        }
        // Without screenshots to take, frames go together on the window, saving a copy of each.
        settings.drawing.keepFrames = screenshots;
        session.window = platform::WindowHost::open(settings, &reason);
        if (!session.window) {
            return usageError(reason +
                              "; fairway --headless runs the game without a window or sound, for "
                              "tests and scripted runs: give it --script FILE (see fairway --help) "
                              "or let it play a course by itself with --autoplay");
        }
    } else if (screenshots || options.benchFrames) {
        // A headless run with neither screenshots nor a benchmark skips this branch, so it needs
        // no OpenGL at all.
        platform::OpenGLWindowSettings hidden;
        hidden.visible = false;
        hidden.resizable = false;
        hidden.offscreen = true;
        if (options.screenWidth > 0) {
            hidden.width = options.screenWidth;
            hidden.height = options.screenHeight;
        }
        session.offscreen = platform::OpenGLWindow::open(hidden, &reason);
        if (!session.offscreen) {
            // Ends with status 1, while a window that cannot open ends with 2. If both uses were
            // asked for, the message names the benchmark.
            return runFailure(std::string(options.benchFrames ? "benchmarks" : "screenshots") +
                              " need an OpenGL context: " + reason);
        }
    }
#endif
    // A headless run lays the game out on a screen of the given size (the window sets its own).
    if (!session.window && options.screenWidth > 0)
        platform::Screen::setSize(options.screenWidth, options.screenHeight);
    return {};
}

}  // namespace app
