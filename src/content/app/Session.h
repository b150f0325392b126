// One run of the `fairway` command: what its steps set up, held in the order they set it up. The
// steps are small functions of their own (Startup.h lists them); each returns an Exit, empty to go
// on or the status the command ends with.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/app/GameOptions.h"
#include "content/autoplay/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Monkey.h"
#include "platform/host/OpenGLWindow.h"
#include "platform/host/Options.h"
#include "platform/host/Script.h"
#include "platform/host/WindowHost.h"
#if defined(__EMSCRIPTEN__)
#include "platform/host/WebHost.h"
#endif
#include "platform/render/OpenGLRenderBackend.h"

namespace app {

// Empty: the next step runs. Otherwise the exit status: 0 success, 1 a failed run or check, 2 bad
// usage.
using Exit = std::optional<int>;

struct Session {
    platform::Options options;
    GameOptions game;
    std::optional<platform::Script> script;
    // The window (in a browser, the page's canvas), or for a headless run that draws
    // (screenshots, benchmarks) a hidden context.
#if defined(__EMSCRIPTEN__)
    std::unique_ptr<platform::WebHost> window;
#else
    std::unique_ptr<platform::WindowHost> window;
#endif
    // Shared, so that only the code that makes one (not in the browser build) needs the window.
    std::shared_ptr<platform::OpenGLWindow> offscreen;
    platform::OpenGLRenderSettings drawing;
    std::ofstream traceFile;
    std::unique_ptr<platform::Engine> engine;
    // Writes the last drawn frame as a PNG; the empty answer is success. Unset when nothing draws.
    std::function<std::string(const std::string&)> saveFrame;
    platform::OpenGLRenderBackend* offscreenRenderer = nullptr;
    std::string firstScene;
    std::unique_ptr<platform::FrameLoop> loop;
    std::optional<content::Autoplay> autoplay;
    std::optional<platform::Monkey> monkey;
};

// A one-line usage error on standard error; exit status 2.
Exit usageError(const std::string& message);
// A one-line failure on standard error; exit status 1.
Exit runFailure(const std::string& message);

}  // namespace app
