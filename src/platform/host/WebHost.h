// The web host: plays the game in a browser page, on a WebGL 2 context of the page's canvas
// ("#canvas") with the browser's OpenAL (Web Audio), through Emscripten's own html5.h events and
// the browser's animation frames. It is the window host's counterpart in the browser build.
//
// The canvas is drawn at the device's pixel ratio up to a cap. The first finger down is the
// pointer (others do not disturb it), the mouse is the pointer too, keys are the engine's keys.
// The first press of any kind resumes the sound (browsers start it suspended). While the page is
// hidden or the canvas stands in portrait, no frame runs and the sound is suspended; the page
// itself shows what to do. The store lives in a folder on IndexedDB: each save is written back
// to it, and so is the store when the page is hidden.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/PointerFeed.h"
#include "platform/render/OpenGLRenderBackend.h"

namespace platform {

class Engine;
class FrameLoop;

struct WebHostSettings {
    // Device pixels per CSS pixel at most: the canvas of a denser screen is drawn at this ratio
    // and stretched by the browser.
    double pixelRatioCap = 2.0;
    // The store's file, to write back to IndexedDB after each save (empty: none).
    std::string prefsPath;
    OpenGLRenderSettings drawing;
};

class WebHost {
  public:
    // Makes the WebGL 2 context; null with a one-line reason when the browser has none.
    static std::unique_ptr<WebHost> open(const WebHostSettings& settings, std::string* error);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Gives the engine the OpenGL renderer and the browser's sound (the none backend, and one log
    // line, when there is none). False, with the reason, when the renderer cannot start.
    bool attach(Engine& engine, std::string* error);
    // One animation frame: the events gathered since the last, one frame of the loop for the
    // time since the last tick (at most kLongestFrameSeconds: a tab in the background gets no
    // frames and must not take one huge step when it comes back). Nothing runs while paused.
    // False once the run is over.
    bool tick(FrameLoop& loop);
    // Hands the frames to the browser and does not return: `finished` runs with the loop's exit
    // status after the last frame (what a desktop run does after its loop).
    [[noreturn]] void run(FrameLoop& loop, std::function<void(int)> finished);
    std::string saveScreenshot(const std::string& path) const;
    // Where a press on the control of that name lands, in CSS pixels of the canvas from its top
    // left (the page's own coordinates); none when it is hidden or covered. The page offers it
    // as Module.locateControl(name), for its tests and tools that drive the page by touch.
    std::optional<Vector2> locateControl(const std::string& name) const;

    static constexpr double kLongestFrameSeconds = 0.1;

    // The browser's events, from html5.h callbacks.
    void onPointer(int kind, float cssX, float cssY);
    void onTouches(int kind, const void* event);
    void onKey(bool down, const char* code);
    void onScroll(float amount);
    void onVisibility(bool hidden);
    void updateCanvasSize();

  private:
    explicit WebHost(const WebHostSettings& settings);
    Vector2 toScreen(float cssX, float cssY) const;
    void firstGesture();
    bool paused() const { return hidden_ || portrait_; }
    void writeStoreBackIfSaved();

    WebHostSettings settings_;
    int context_ = 0;
    Engine* engine_ = nullptr;
    OpenGLRenderBackend* renderer_ = nullptr;
    FrameLoop* loop_ = nullptr;
    std::function<void(int)> finished_;
    double lastTick_ = -1;  // milliseconds
    double cssWidth_ = 1, cssHeight_ = 1;
    long long pointerFinger_ = -1;
    PointerFeed pointer_;
    bool mouseDown_ = false;
    bool hidden_ = false;
    bool portrait_ = false;
    bool soundResumed_ = false;
    // The store file's identity after the last write-back (a save renames a new file in).
    unsigned long long storeIdentity_ = 0;
};

}  // namespace platform
