// The window host: plays the game in an SDL2 window (1280 x 720 by default, resizable, F11 for
// fullscreen) with the OpenGL renderer and OpenAL sound, driving the frame loop with real time.
//
// Each displayed frame (one `tick()`, which never waits): the window's events become this frame's
// input (the mouse, or a touch, is the pointer, in screen pixels from the bottom left; keys become
// the engine's keys, with Escape and the Android back key as Escape); a resize sets the screen's
// size; then the loop runs one frame of the real time since the last, which draws; then the frame
// is shown. Vertical sync and a frame cap (60 frames a second by default) keep it from running
// faster than the display needs. A frame that would look the same as the one on the screen (a
// menu at rest, the pause window) is neither drawn nor swapped, and the wait for the next frame
// ends early when input comes: the game keeps running at the frame rate for next to no work.
#pragma once

#include <memory>
#include <string>

#include "platform/host/FramePacer.h"
#include "platform/host/OpenGLWindow.h"
#include "platform/host/PointerFeed.h"
#include "platform/render/OpenGLRenderBackend.h"

namespace platform {

class Engine;
class FrameLoop;

struct WindowHostSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Frames a second at most; 0 for no cap beyond the vertical sync.
    int frameCap = 60;
    // The renderer's settings (it always presents to the window).
    OpenGLRenderSettings drawing;
};

class WindowHost {
  public:
    // Opens the window; null with a one-line reason when there is no display.
    static std::unique_ptr<WindowHost> open(const WindowHostSettings& settings, std::string* error);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Gives the engine the OpenGL renderer and the OpenAL sound (the none backend, and one log
    // line, when there is no sound device). False, with the reason, when the renderer cannot
    // start on this window's context.
    bool attach(Engine& engine, std::string* error);
    // One displayed frame: the window's events, one frame of the loop for the real time since
    // the last tick's start (a frame period for the first), the swap. Never waits. False once the
    // run is over (the loop ended or the window closed), in which case no frame ran.
    bool tick(FrameLoop& loop);
    // How long to wait after a tick before the next one to keep to the frame cap (0: at once).
    double secondsToNextFrame();
    // Ticks until the run is over, sleeping off the cap between frames; the loop's exit status.
    int run(FrameLoop& loop);
    // Writes the last drawn frame as a PNG: empty on success, otherwise the reason.
    std::string saveScreenshot(const std::string& path) const;

  private:
    WindowHost(const WindowHostSettings& settings, std::unique_ptr<OpenGLWindow> window);
    // Feeds the window's pending events to the engine's input; false once the window closed.
    bool pumpEvents();
    void updateScreenSize();

    WindowHostSettings settings_;
    FramePacer pacer_;
    // Performance-counter ticks at the start of the last frame (0 before the first).
    unsigned long long lastFrameStart_ = 0;
    // Whether the last tick drew (and swapped) a frame; the renderer leaves out unchanged ones.
    bool drewLastFrame_ = true;
    std::unique_ptr<OpenGLWindow> window_;
    Engine* engine_ = nullptr;
    OpenGLRenderBackend* renderer_ = nullptr;
    // The touch that acts as the pointer (the first finger down).
    long long pointerFinger_ = -1;
    PointerFeed pointer_;
};

}  // namespace platform
