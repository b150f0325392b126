/*
 * Opens an SDL window with an OpenGL context and takes both down again. Opening picks a video
 * driver, starts SDL's video, creates the window and then the context; each step needs the one
 * before, and a failure returns null with a reason. Once the object exists its destructor undoes
 * whatever was reached, so a half-opened window cleans up after itself. The other methods pass
 * straight to SDL and need a window that opened fully.
 */
#include "platform/host/OpenGLWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/render/opengl/DriverAllocations.h"

namespace platform {

namespace {

// The drivers worth trying for a visible window when the user named none. SDL would fall back
// to its offscreen driver with no display (a window nobody sees), and probing Wayland with no
// session prints noise on standard error, so only drivers with a session are listed.
std::string displayDrivers() {
    // SDL takes a comma-separated list and tries it in order: with both sessions present this
    // gives "x11,wayland", so X11 goes first.
    std::string drivers;
    auto add = [&](const char* name) {
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    };
    if (const char* display = std::getenv("DISPLAY"); display && *display) add("x11");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The runtime directory alone is enough, because Wayland clients look there for a default
    // socket when WAYLAND_DISPLAY is unset.
    if ((wayland && *wayland) || (runtime && *runtime)) add("wayland");
    return drivers;
}

// A variable set to nothing counts as unset.
bool videoDriverNamed() {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    return named && *named;
}

SDL_GLContext createContext(SDL_Window* window) {
    // SDL reads these attributes when it creates the context, so they are set before each attempt.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) return context;
    // Drivers without desktop OpenGL 3.3 (phones, some embedded ones) have ES 3.0, which the
    // shaders also serve.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_GL_CreateContext(window);
}

}  // namespace

std::unique_ptr<OpenGLWindow> OpenGLWindow::open(const OpenGLWindowSettings& settings,
                                                 std::string* error) {
    // Declared first so that it is destroyed last, after `opened` has been torn down on a failing
    // path.
    const DriverAllocations driverAllocations;
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return nullptr;
    };
    // A driver the user named wins over both choices below.
    if (!videoDriverNamed()) {
        if (settings.offscreen) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        } else {
            const std::string drivers = displayDrivers();
            if (drivers.empty()) return fail("no display to open a window on");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        }
    }
    // A failure here returns before the object exists, so its destructor does not end a subsystem
    // that did not start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<OpenGLWindow> opened(new OpenGLWindow());
    // SDL may report no driver, hence the empty string. As `visible` defaults to true, a caller
    // asking for `offscreen` must also turn `visible` off, or the check below refuses the window
    // unless SDL_VIDEODRIVER is set.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // From here on the window's destructor ends what was started.
    if (settings.visible && (driver == "offscreen" || driver == "dummy") && !videoDriverNamed())
        return fail("no display to open a window on");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The window's pixel format is settled when it is created, so the buffer attributes must come
    // before that.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depthBuffer ? 24 : 0);
    opened->window_ =
        SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!opened->window_) return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
    opened->context_ = createContext(opened->window_);
    if (!opened->context_) {
        return fail(std::string("no OpenGL 3.3 or OpenGL ES 3.0 context (") + SDL_GetError() + ")");
    }
    SDL_GL_MakeCurrent(opened->window_, opened->context_);
    return opened;
}

OpenGLWindow::~OpenGLWindow() {
    const DriverAllocations driverAllocations;
    // The context goes before its window, and the video subsystem last. Either pointer is null
    // when opening stopped early.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int OpenGLWindow::drawableWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width;
}

int OpenGLWindow::drawableHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return height;
}

bool OpenGLWindow::setVsync(bool on) {
    // SDL answers 0 when the interval was accepted. The setting applies to the current context.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void OpenGLWindow::toggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so this is true for either kind of
    // fullscreen.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void OpenGLWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform
