// An SDL2 window with an OpenGL context made current on it: OpenGL 3.3 core where the driver has
// it, else OpenGL ES 3.0. The window host shows it; headless runs that take screenshots, tests and
// benchmarks use a hidden one on SDL's offscreen video driver, which needs no display.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct OpenGLWindowSettings {
    const char* title = "Fairway";
    int width = 1280;
    int height = 720;
    bool visible = true;
    bool resizable = true;
    bool fullscreen = false;
    // Use SDL's offscreen video driver (unless SDL_VIDEODRIVER names another): a context with
    // no display.
    bool offscreen = false;
    // A depth buffer of the window's own, for frames drawn straight onto the window at full size.
    // It costs a screenful of memory, and on Mesa's software renderer it slows the stretching of
    // a world drawn smaller onto the window: ask for it only when the world is drawn full size.
    bool depthBuffer = true;
};

class OpenGLWindow {
  public:
    // Starts SDL's video and opens the window; null with a one-line reason when there is no
    // display (or, for a visible window, only SDL's offscreen or dummy driver) or no context.
    static std::unique_ptr<OpenGLWindow> open(const OpenGLWindowSettings& settings,
                                              std::string* error);
    ~OpenGLWindow();
    OpenGLWindow(const OpenGLWindow&) = delete;
    OpenGLWindow& operator=(const OpenGLWindow&) = delete;

    SDL_Window* window() const { return window_; }
    // The size drawn to, in pixels (larger than the window's size on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    // Vertical sync: true when the driver took it.
    bool setVsync(bool on);
    void toggleFullscreen();
    void swap();

  private:
    OpenGLWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
