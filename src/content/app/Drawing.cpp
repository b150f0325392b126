/*
 * Gives the engine a renderer, through the window or offscreen, and sets saveFrame to match. With
 * neither, saveFrame is left as it was and the step still succeeds.
 */
#include "content/app/Drawing.h"

#include <string>
#include <utility>

#include "platform/render/Renderer.h"

namespace app {

Exit attachRenderer(Session& session) {
    std::string reason;
    if (session.window) {
        if (!session.window->attach(*session.engine, &reason)) return runFailure(reason);
        auto* window = session.window.get();
        session.saveFrame = [window](const std::string& path) {
            return window->saveScreenshot(path);
        };
    } else if (session.offscreen) {
        platform::OpenGLRenderSettings drawing = session.drawing;
        drawing.presentToWindow = false;
        auto renderer = platform::OpenGLRenderBackend::create(drawing, &reason);
        if (!renderer) return runFailure(reason);
        session.offscreenRenderer = renderer.get();
        // Taken before the move below hands ownership to the Renderer service; saveFrame may be
        // called only while that backend lives, hence before the engine is released.
        const platform::OpenGLRenderBackend* drawn = renderer.get();
        session.engine->ensureService<platform::Renderer>().setBackend(std::move(renderer));
        session.saveFrame = [drawn](const std::string& path) { return drawn->saveLastFrame(path); };
    }
    return {};
}

}  // namespace app
