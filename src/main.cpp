// The `fairway` executable: reads the command line, builds the engine with its services and the
// game's scenes, and hands the frames to a host.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/BuildList.h"
#include "content/autoplay/Autoplay.h"
#include "content/stress/StressChecks.h"
#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/host/BenchHost.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Monkey.h"
#include "platform/host/OpenGLWindow.h"
#include "platform/host/Options.h"
#include "platform/host/Script.h"
#include "platform/host/WindowHost.h"
#if defined(__EMSCRIPTEN__)
#include "platform/host/WebHost.h"
#endif
#include "platform/render/OpenGLRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace {

int usageError(const std::string& message) {
    std::fprintf(stderr, "fairway: %s\n", message.c_str());
    return 2;
}

// Points the log at a file, at standard output ("-") or at the mode's default.
bool openLog(const platform::Options& options) {
    auto& log = platform::Log::shared();
    // A benchmark measures the game, not the terminal's printing.
    if (options.benchFrames && options.logPath.empty()) return true;
    if (options.logPath == "-" || (options.logPath.empty() && options.headless)) {
        log.addStandardOutputSink();
        return true;
    }
    std::string path = options.logPath;
    if (path.empty()) {
        std::string prefs =
            options.prefsPath.empty() ? platform::defaultPrefsPath() : options.prefsPath;
        auto slash = prefs.find_last_of('/');
        path = (slash == std::string::npos ? std::string(".") : prefs.substr(0, slash)) +
               "/fairway.log";
    }
    bool opened = false;
    log.addFileSink(path, &opened);
    return opened || options.logPath.empty();
}

bool takesScreenshots(const std::optional<platform::Script>& script) {
    return script &&
           std::any_of(script->commands.begin(), script->commands.end(),
                       [](const platform::ScriptCommand& command) {
                           return command.kind == platform::ScriptCommand::Kind::Screenshot;
                       });
}

// Prints the autoplay's score card on standard output; false (with the reason on standard
// error) when the autoplay got stuck or gave the course up.
bool finishAutoplay(content::Autoplay& autoplay) {
    if (autoplay.status() == content::Autoplay::Status::Running) autoplay.closeCard();
    autoplay.scoreCard().print(std::cout);
    std::cout << std::flush;
    if (autoplay.status() != content::Autoplay::Status::Failed) return true;
    std::fprintf(stderr, "fairway: %s\n", autoplay.failure().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = platform::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return usageError(parsed.error);
    platform::Options options = parsed.options;
    if (options.help) {
        std::fputs(platform::usageText().c_str(), stdout);
        return 0;
    }

    if (options.autoplay && !options.scriptPath.empty())
        return usageError("--autoplay and --script do not go together");
    if (options.monkeySeed && (options.autoplay || !options.scriptPath.empty()))
        return usageError("--monkey goes with neither --autoplay nor --script");
    std::optional<platform::Script> script;
    if (!options.scriptPath.empty()) {
        auto loaded = platform::loadScript(options.scriptPath);
        if (!loaded.error.empty()) return usageError(loaded.error);
        script = std::move(loaded.script);
    }

    // The window (or, for a headless run that takes screenshots or benchmarks the drawing, a
    // hidden one on SDL's offscreen driver) comes first: without a display there is nothing else
    // to set up.
#if defined(__EMSCRIPTEN__)
    std::unique_ptr<platform::WebHost> window;
#else
    std::unique_ptr<platform::WindowHost> window;
#endif
    // Shared, so that only the code that makes one (not in the browser build) needs the window.
    std::shared_ptr<platform::OpenGLWindow> offscreen;
    std::string reason;
    platform::OpenGLRenderSettings drawing;
    drawing.worldScale = options.renderScale;
#if defined(__EMSCRIPTEN__)
    // In a browser page: its canvas, always.
    {
        platform::WebHostSettings settings;
        settings.drawing = drawing;
        settings.drawing.keepFrames = !options.screenshotPath.empty() || takesScreenshots(script);
        settings.prefsPath =
            options.prefsPath.empty() ? platform::defaultPrefsPath() : options.prefsPath;
        window = platform::WebHost::open(settings, &reason);
        if (!window) return usageError(reason);
    }
#else
    if (!options.headless) {
        platform::WindowHostSettings settings;
        settings.drawing = drawing;
        if (options.screenWidth > 0) {
            settings.width = options.screenWidth;
            settings.height = options.screenHeight;
        }
        // Without screenshots to take, frames go together on the window, saving a copy of each.
        settings.drawing.keepFrames = !options.screenshotPath.empty() || takesScreenshots(script);
        window = platform::WindowHost::open(settings, &reason);
        if (!window) {
            return usageError(reason +
                              "; fairway --headless runs the game without a window or sound, for "
                              "tests and scripted runs: give it --script FILE (see fairway --help) "
                              "or let it play a course by itself with --autoplay");
        }
    } else if (!options.screenshotPath.empty() || takesScreenshots(script) || options.benchFrames) {
        platform::OpenGLWindowSettings hidden;
        hidden.visible = false;
        hidden.resizable = false;
        hidden.offscreen = true;
        if (options.screenWidth > 0) {
            hidden.width = options.screenWidth;
            hidden.height = options.screenHeight;
        }
        offscreen = platform::OpenGLWindow::open(hidden, &reason);
        if (!offscreen) {
            std::fprintf(stderr, "fairway: %s need an OpenGL context: %s\n",
                         options.benchFrames ? "benchmarks" : "screenshots", reason.c_str());
            return 1;
        }
    }
#endif
    // A headless run lays the game out on a screen of the given size (the window sets its own).
    if (!window && options.screenWidth > 0)
        platform::Screen::setSize(options.screenWidth, options.screenHeight);
    if (!openLog(options)) return usageError("cannot open the log file " + options.logPath);

    std::ofstream traceFile;
    std::unique_ptr<platform::Engine> engine;
    {
        platform::EngineSettings settings;
        settings.prefsPath =
            options.prefsPath.empty() ? platform::defaultPrefsPath() : options.prefsPath;
        settings.seed = options.seed;
        engine = std::make_unique<platform::Engine>(settings);
    }
    engine->addService<platform::AdsService>(
        options.ads.empty() ? std::string(window ? "paced" : "test") : options.ads);
    if (!options.tracePath.empty()) {
        if (options.tracePath == "-") {
            engine->trace().setSink([](const std::string& line) {
                std::cout << line << '\n' << std::flush;
            });
        } else {
            traceFile.open(options.tracePath);
            if (!traceFile) return usageError("cannot open the trace file " + options.tracePath);
            engine->trace().setSink([&traceFile](const std::string& line) {
                traceFile << line << '\n' << std::flush;
            });
        }
    }

    // The frames' pixels: the window's renderer, or an offscreen one for headless screenshots.
    std::function<std::string(const std::string&)> saveFrame;
    [[maybe_unused]] platform::OpenGLRenderBackend* offscreenRenderer = nullptr;  // benchmarks
    if (window) {
        if (!window->attach(*engine, &reason)) {
            std::fprintf(stderr, "fairway: %s\n", reason.c_str());
            return 1;
        }
        saveFrame = [&window](const std::string& path) { return window->saveScreenshot(path); };
    } else if (offscreen) {
        drawing.presentToWindow = false;
        auto renderer = platform::OpenGLRenderBackend::create(drawing, &reason);
        if (!renderer) {
            std::fprintf(stderr, "fairway: %s\n", reason.c_str());
            return 1;
        }
        offscreenRenderer = renderer.get();
        const platform::OpenGLRenderBackend* drawn = renderer.get();
        engine->ensureService<platform::Renderer>().setBackend(std::move(renderer));
        saveFrame = [drawn](const std::string& path) { return drawn->saveLastFrame(path); };
    }

    engine->scenes().setBuildList(content::buildList());
    std::string firstScene =
        options.scene.empty() ? engine->scenes().buildList().front().name : options.scene;
    if (engine->scenes().indexOf(firstScene) < 0) return usageError("unknown scene " + firstScene);
    // The loop (and the script's view of the log) exists before the first scene is built, so
    // that `until` and `expect` see the lines written at its creation.
    platform::FrameLoop loop(*engine, std::move(script), options.frames);
    loop.setControlLocator([&engine](const std::string& name) {
        return engine->ensureService<platform::EventSystem>().locateControl(name);
    });
    if (saveFrame) loop.setScreenshotWriter(saveFrame);
    // --autoplay: a player program feeds the input instead of a script, until the course ends.
    std::optional<content::Autoplay> autoplay;
    if (options.autoplay) {
        autoplay.emplace(content::AutoplaySettings{.course = options.course.value_or(1),
                                                   .golfer = options.golfer,
                                                   .weather = options.weather,
                                                   .seed = options.seed});
        loop.setInputDriver([&autoplay, &engine] {
            return autoplay->beforeFrame(*engine) == content::Autoplay::Status::Running;
        });
    }
    // --monkey: random input with the engine's and the game's checks, until a fault.
    std::optional<platform::Monkey> monkey;
    if (options.monkeySeed) {
        monkey.emplace(*engine, *options.monkeySeed);
        content::addStressChecks(*monkey);
        loop.setInputDriver([&monkey] { return monkey->beforeFrame(); });
    }
    engine->scenes().loadSceneNow(firstScene);
    // What follows the last frame: the score card, the screenshot, the exit status.
    auto finishRun = [&](int status) {
        if (status != 0) std::fprintf(stderr, "fairway: %s\n", loop.failure().c_str());
        if (autoplay && !finishAutoplay(*autoplay) && status == 0) status = 1;
        if (monkey && !platform::reportMonkey(*monkey, *options.monkeySeed) && status == 0)
            status = 1;
        if (!options.screenshotPath.empty() && saveFrame) {
            const std::string problem = saveFrame(options.screenshotPath);
            if (!problem.empty()) {
                std::fprintf(stderr, "fairway: screenshot %s: %s\n", options.screenshotPath.c_str(),
                             problem.c_str());
                if (status == 0) status = 1;
            }
        }
        engine->quit();
        // The renderer's graphics objects go before the context they live in.
        engine.reset();
        window.reset();
        offscreen.reset();
        return status;
    };
#if defined(__EMSCRIPTEN__)
    // The browser runs the frames; the run's end comes from the last one.
    window->run(loop, [&finishRun](int status) { finishRun(status); });
#else
    int status = 0;
    if (window) {
        status = window->run(loop);
    } else if (options.benchFrames) {
        platform::BenchSettings bench;
        bench.frames = *options.benchFrames;
        bench.frameSeconds = options.frameSeconds;
        const platform::BenchReport report =
            platform::runBench(loop, *engine, offscreenRenderer, bench);
        std::cout << platform::formatBenchReport(report) << std::flush;
        status = loop.exitStatus();
    } else {
        status = platform::runHeadless(loop, options.frameSeconds);
    }
    return finishRun(status);
#endif
}
