#include "platform/host/WindowHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/host/DeviceBackends.h"
#include "platform/host/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

// Letters and digits are mapped by their distance from the first of their row, so SDL_SCANCODE_C
// becomes Key::A + 2. This relies on the Key values for A to Z and for Alpha1 to Alpha9 being
// consecutive. Scancodes name positions on the keyboard, not the letters of the user's layout.
std::optional<Key> keyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Alpha0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open(const WindowHostSettings& settings,
                                             std::string* error) {
    OpenGLWindowSettings window;
    window.width = settings.width;
    window.height = settings.height;
    window.fullscreen = settings.fullscreen;
    // Only a world drawn at full size goes straight onto the window and needs its depth buffer
    // (a renderer that picks the scale itself draws it smaller on a software renderer).
    window.depthBuffer = settings.drawing.worldScale >= 1.0f;
    std::unique_ptr<OpenGLWindow> opened = OpenGLWindow::open(window, error);
    if (!opened) return nullptr;
    return std::unique_ptr<WindowHost>(new WindowHost(settings, std::move(opened)));
}

WindowHost::WindowHost(const WindowHostSettings& settings, std::unique_ptr<OpenGLWindow> window)
    : settings_(settings), pacer_(settings.frameCap), window_(std::move(window)) {
    window_->setVsync(settings_.vsync);
    updateScreenSize();
}

WindowHost::~WindowHost() = default;

bool WindowHost::attach(Engine& engine, std::string* error) {
    engine_ = &engine;
    renderer_ = attachDeviceBackends(engine, settings_.drawing, error);
    if (!renderer_) return false;
    // The window keeps showing its last frame: one that would look the same is not drawn again.
    engine.ensureService<Renderer>().setSkipUnchangedFrames(true);
    // A save in a window must not cost a frame the disk's time: the file is written on the
    // store's own thread. Headless runs keep saves in step with their frames.
    engine.prefs().setBackgroundSaves(true);
    return true;
}

void WindowHost::updateScreenSize() {
    // The drawable size is in pixels and can be larger than the window's size on high-density
    // displays.
    Screen::setSize(window_->drawableWidth(), window_->drawableHeight());
}

bool WindowHost::pumpEvents() {
    Input& input = engine_->input();
    pointer_.beginFrame(input);
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_->window(), &windowWidth, &windowHeight);
    // Window points to screen pixels, from the bottom left.
    auto toScreen = [&](float x, float y) {
        const float scaleX = static_cast<float>(Screen::width()) / std::max(windowWidth, 1);
        const float scaleY = static_cast<float>(Screen::height()) / std::max(windowHeight, 1);
        return Vector2{x * scaleX, static_cast<float>(Screen::height()) - y * scaleY};
    };
    auto press = [&](Vector2 at) { pointer_.press(input, at); };
    auto release = [&](Vector2 at) { pointer_.release(input, at); };

    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
                // The window's picture may be gone (uncovered, shown again, resized).
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    if (Renderer* drawing = engine_->service<Renderer>())
                        drawing->redrawNextFrame();
                }
                break;
            case SDL_MOUSEMOTION:
                // Touches also arrive as mouse events; they are handled as touches.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                input.movePointer(toScreen(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT)
                    break;
                const Vector2 at = toScreen(static_cast<float>(event.button.x),
                                            static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    press(at);
                } else {
                    release(at);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                input.addScroll(event.wheel.preciseY * 0.1f);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                const Vector2 at{event.tfinger.x * static_cast<float>(Screen::width()),
                                 (1.0f - event.tfinger.y) * static_cast<float>(Screen::height())};
                const long long finger = event.tfinger.fingerId;
                if (event.type == SDL_FINGERDOWN && pointerFinger_ < 0) {
                    pointerFinger_ = finger;
                    // The finger lands there: no movement from wherever the pointer was.
                    input.warpPointer(at);
                    press(at);
                } else if (finger == pointerFinger_ && event.type == SDL_FINGERMOTION) {
                    input.movePointer(at);
                } else if (finger == pointerFinger_ && event.type == SDL_FINGERUP) {
                    pointerFinger_ = -1;
                    release(at);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (event.key.repeat) break;
                const bool down = event.type == SDL_KEYDOWN;
                if (down && event.key.keysym.scancode == SDL_SCANCODE_F11)
                    window_->toggleFullscreen();
                if (auto key = keyOf(event.key.keysym.scancode)) input.setKey(*key, down);
                break;
            }
            default:
                break;
        }
    }
    return open;
}

namespace {

double secondsOf(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool WindowHost::tick(FrameLoop& loop) {
    if (!engine_) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    double seconds = settings_.frameCap > 0 ? 1.0 / settings_.frameCap : 1.0 / 60.0;
    if (lastFrameStart_ != 0) seconds = secondsOf(start - lastFrameStart_);
    lastFrameStart_ = start;
    if (!pumpEvents()) {
        engine_->quit();
        return false;
    }
    if (!loop.frame(static_cast<float>(seconds))) return false;
    const Renderer* drawing = engine_->service<Renderer>();
    drewLastFrame_ = !drawing || drawing->drewLastFrame();
    // A frame left out keeps the last one on the screen: nothing to swap.
    if (drewLastFrame_) window_->swap();
    return true;
}

double WindowHost::secondsToNextFrame() {
    if (lastFrameStart_ == 0) return 0;
    return pacer_.sleepAfterFrame(secondsOf(lastFrameStart_),
                                  secondsOf(SDL_GetPerformanceCounter()));
}

int WindowHost::run(FrameLoop& loop) {
    while (tick(loop)) {
        double sleep = secondsToNextFrame();
        if (drewLastFrame_) {
            if (sleep > 0) SDL_Delay(static_cast<Uint32>(sleep * 1000.0));
            continue;
        }
        // Nothing changed on the screen: wait for input, at most until the next frame is due.
        // With no cap the swap's vertical sync paces drawn frames; undrawn ones keep to 60.
        if (settings_.frameCap <= 0) {
            const double since = secondsOf(SDL_GetPerformanceCounter() - lastFrameStart_);
            sleep = std::max(sleep, 1.0 / 60.0 - since);
        }
        if (sleep > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(sleep * 1000.0));
    }
    return loop.exitStatus();
}

std::string WindowHost::saveScreenshot(const std::string& path) const {
    // Null until attach has succeeded.
    if (!renderer_) return "screenshots need the window host's renderer";
    return renderer_->saveLastFrame(path);
}

}  // namespace platform
