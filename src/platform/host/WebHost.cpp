#include "platform/host/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/host/DeviceBackends.h"
#include "platform/host/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
// Resumes or suspends every sound context of the browser's OpenAL.
EM_JS(void, setSoundRunning, (int running), {
    if (typeof AL === "undefined" || !AL.contexts) return;
    for (var id in AL.contexts) {
        var context = AL.contexts[id];
        if (!context || !context.audioCtx) continue;
        if (running) context.audioCtx.resume(); else context.audioCtx.suspend();
    }
});
// The page writes the store's folder back to IndexedDB (one write at a time, another after it
// when asked meanwhile).
EM_JS(void, writeStoreBack, (), {
    if (Module.writeStoreBack) Module.writeStoreBack();
});
// clang-format on

std::optional<Key> keyOf(const char* code) {
    const std::string name = code;
    if (name.size() == 4 && name.compare(0, 3, "Key") == 0 && name[3] >= 'A' && name[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (name[3] - 'A'));
    if (name.size() == 6 && name.compare(0, 5, "Digit") == 0 && name[5] >= '0' && name[5] <= '9') {
        if (name[5] == '0') return Key::Alpha0;
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (name[5] - '1'));
    }
    if (name == "Escape" || name == "BrowserBack") return Key::Escape;
    if (name == "Space") return Key::Space;
    if (name == "ShiftLeft") return Key::LeftShift;
    if (name == "Enter" || name == "NumpadEnter") return Key::Return;
    if (name == "F11") return Key::F11;
    return std::nullopt;
}

// The host whose frames run, for the functions the page calls.
WebHost* runningHost = nullptr;

WebHost* hostOf(void* data) {
    return static_cast<WebHost*>(data);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    hostOf(data)->onPointer(type, static_cast<float>(event->targetX),
                            static_cast<float>(event->targetY));
    return type == EMSCRIPTEN_EVENT_MOUSEMOVE ? EM_FALSE : EM_TRUE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    hostOf(data)->onTouches(type, event);
    // Taken: no mouse events are made up from the touch, and the page does not scroll or zoom.
    return EM_TRUE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void* data) {
    // Lines or pages become notches of about a hundred pixels, as the desktop wheel's.
    const double pixels = event->deltaMode == DOM_DELTA_PIXEL  ? event->deltaY
                          : event->deltaMode == DOM_DELTA_LINE ? event->deltaY * 33.0
                                                               : event->deltaY * 100.0;
    hostOf(data)->onScroll(static_cast<float>(-pixels / 100.0 * 0.1));
    return EM_TRUE;
}

EM_BOOL onKeyEvent(int type, const EmscriptenKeyboardEvent* event, void* data) {
    if (event->repeat || !keyOf(event->code)) return EM_FALSE;
    hostOf(data)->onKey(type == EMSCRIPTEN_EVENT_KEYDOWN, event->code);
    return EM_TRUE;
}

EM_BOOL onVisibilityEvent(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    hostOf(data)->onVisibility(event->hidden);
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* data) {
    hostOf(data)->updateCanvasSize();
    return EM_FALSE;
}

}  // namespace

std::unique_ptr<WebHost> WebHost::open(const WebHostSettings& settings, std::string* error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The renderer draws into its own targets with their own depth; the canvas only shows them.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 ||
        emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        if (error) *error = "this browser has no WebGL 2";
        return nullptr;
    }
    std::unique_ptr<WebHost> host(new WebHost(settings));
    host->context_ = static_cast<int>(context);
    return host;
}

WebHost::WebHost(const WebHostSettings& settings) : settings_(settings) {
    void* self = this;
    emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, onMouse);
    emscripten_set_wheel_callback(kCanvas, self, EM_TRUE, onWheel);
    emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, onKeyEvent);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, onKeyEvent);
    emscripten_set_visibilitychange_callback(self, EM_TRUE, onVisibilityEvent);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, onResize);
    updateCanvasSize();
}

WebHost::~WebHost() {
    emscripten_html5_remove_all_event_listeners();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebHost::attach(Engine& engine, std::string* error) {
    engine_ = &engine;
    renderer_ = attachDeviceBackends(engine, settings_.drawing, error);
    if (!renderer_) return false;
    // The canvas keeps showing its last frame when none is drawn: one that would look the same
    // is not drawn again (a phone's battery).
    engine.ensureService<Renderer>().setSkipUnchangedFrames(true);
    // Browsers start sound suspended until the player touches the page.
    setSoundRunning(0);
    struct stat status {};
    if (!settings_.prefsPath.empty() && ::stat(settings_.prefsPath.c_str(), &status) == 0)
        storeIdentity_ = static_cast<unsigned long long>(status.st_ino);
    return true;
}

void WebHost::updateCanvasSize() {
    emscripten_get_element_css_size(kCanvas, &cssWidth_, &cssHeight_);
    cssWidth_ = std::max(cssWidth_, 1.0);
    cssHeight_ = std::max(cssHeight_, 1.0);
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), settings_.pixelRatioCap);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    emscripten_set_canvas_element_size(kCanvas, width, height);
    Screen::setSize(width, height);
    const bool wasPaused = paused();
    portrait_ = cssHeight_ > cssWidth_;
    if (paused() != wasPaused && soundResumed_) setSoundRunning(paused() ? 0 : 1);
}

Vector2 WebHost::toScreen(float cssX, float cssY) const {
    const auto scaleX = static_cast<float>(Screen::width() / cssWidth_);
    const auto scaleY = static_cast<float>(Screen::height() / cssHeight_);
    return {cssX * scaleX, static_cast<float>(Screen::height()) - cssY * scaleY};
}

void WebHost::firstGesture() {
    if (soundResumed_) return;
    soundResumed_ = true;
    if (!paused()) setSoundRunning(1);
}

void WebHost::onPointer(int kind, float cssX, float cssY) {
    if (!engine_) return;
    Input& input = engine_->input();
    const Vector2 at = toScreen(cssX, cssY);
    if (kind == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        firstGesture();
        if (pointerFinger_ >= 0) return;
        mouseDown_ = true;
        pointer_.press(input, at);
    } else if (kind == EMSCRIPTEN_EVENT_MOUSEUP) {
        if (!mouseDown_) return;
        mouseDown_ = false;
        pointer_.release(input, at);
    } else if (pointerFinger_ < 0) {
        input.movePointer(at);
    }
}

void WebHost::onTouches(int kind, const void* data) {
    if (!engine_) return;
    const auto* event = static_cast<const EmscriptenTouchEvent*>(data);
    Input& input = engine_->input();
    if (kind == EMSCRIPTEN_EVENT_TOUCHSTART) firstGesture();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const Vector2 at =
            toScreen(static_cast<float>(touch.targetX), static_cast<float>(touch.targetY));
        const long long finger = touch.identifier;
        if (kind == EMSCRIPTEN_EVENT_TOUCHSTART && pointerFinger_ < 0 && !mouseDown_) {
            pointerFinger_ = finger;
            // The finger lands there: no movement from wherever the pointer was.
            input.warpPointer(at);
            pointer_.press(input, at);
        } else if (finger == pointerFinger_ && kind == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            input.movePointer(at);
        } else if (finger == pointerFinger_ &&
                   (kind == EMSCRIPTEN_EVENT_TOUCHEND || kind == EMSCRIPTEN_EVENT_TOUCHCANCEL)) {
            pointerFinger_ = -1;
            pointer_.release(input, at);
        }
    }
}

void WebHost::onKey(bool down, const char* code) {
    if (!engine_) return;
    if (down) firstGesture();
    if (auto key = keyOf(code)) engine_->input().setKey(*key, down);
}

void WebHost::onScroll(float amount) {
    if (engine_) engine_->input().addScroll(amount);
}

void WebHost::onVisibility(bool hidden) {
    const bool wasPaused = paused();
    hidden_ = hidden;
    if (paused() != wasPaused && soundResumed_) setSoundRunning(paused() ? 0 : 1);
    // A hidden page may be closed without another word: the store goes back now.
    if (hidden) writeStoreBack();
}

void WebHost::writeStoreBackIfSaved() {
    if (settings_.prefsPath.empty()) return;
    struct stat status {};
    if (::stat(settings_.prefsPath.c_str(), &status) != 0) return;
    // Every save writes a new file and renames it over the store: a new file number.
    const auto identity = static_cast<unsigned long long>(status.st_ino);
    if (identity == storeIdentity_) return;
    storeIdentity_ = identity;
    writeStoreBack();
}

bool WebHost::tick(FrameLoop& loop) {
    if (!engine_) return false;
    const double now = emscripten_get_now();
    double seconds = 1.0 / 60.0;
    if (lastTick_ >= 0) seconds = std::min((now - lastTick_) / 1000.0, kLongestFrameSeconds);
    lastTick_ = now;
    if (paused()) return true;
    if (!loop.frame(static_cast<float>(seconds))) return false;
    // The events from here on are the next frame's.
    pointer_.beginFrame(engine_->input());
    writeStoreBackIfSaved();
    return true;
}

std::optional<Vector2> WebHost::locateControl(const std::string& name) const {
    if (!engine_) return std::nullopt;
    const std::optional<Vector2> at = engine_->ensureService<EventSystem>().locateControl(name);
    if (!at) return std::nullopt;
    return Vector2{static_cast<float>(at->x / Screen::width() * cssWidth_),
                   static_cast<float>((Screen::height() - at->y) / Screen::height() * cssHeight_)};
}

void WebHost::run(FrameLoop& loop, std::function<void(int)> finished) {
    loop_ = &loop;
    runningHost = this;
    finished_ = std::move(finished);
    emscripten_set_main_loop_arg(
        [](void* data) {
            WebHost* host = hostOf(data);
            if (host->tick(*host->loop_)) return;
            emscripten_cancel_main_loop();
            runningHost = nullptr;
            writeStoreBack();
            // The host may be gone once the run's end has been dealt with.
            std::function<void(int)> finished = std::move(host->finished_);
            const int status = host->loop_->exitStatus();
            if (finished) finished(status);
        },
        this, 0, EM_TRUE);
    // Not reached: the browser calls the frames from here on, and this call's frame stays put.
    __builtin_unreachable();
}

std::string WebHost::saveScreenshot(const std::string& path) const {
    if (!renderer_) return "screenshots need the web host's renderer";
    return renderer_->saveLastFrame(path);
}

}  // namespace platform

// The page's Module.locateControl: two floats (x, y) that stay valid until the next call, or
// null when there is no such control to press.
extern "C" EMSCRIPTEN_KEEPALIVE const float* fairway_locate_control(const char* name) {
    static float at[2];
    if (!platform::runningHost || !name) return nullptr;
    const std::optional<platform::Vector2> found = platform::runningHost->locateControl(name);
    if (!found) return nullptr;
    at[0] = found->x;
    at[1] = found->y;
    return at;
}
