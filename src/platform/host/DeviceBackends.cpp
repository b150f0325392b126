/*
 * Creates the drawing backend first and gives up before touching the engine if that fails; sound
 * comes second, and its failure is only logged.
 */
#include "platform/host/DeviceBackends.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

OpenGLRenderBackend* attachDeviceBackends(Engine& engine, OpenGLRenderSettings drawing,
                                          std::string* error) {
    drawing.presentToWindow = true;
    auto renderer = OpenGLRenderBackend::create(drawing, error);
    if (!renderer) return nullptr;
    // Taken before the move empties renderer; the caller gets a plain pointer to a backend it does
    // not own.
    OpenGLRenderBackend* drawn = renderer.get();
    engine.ensureService<Renderer>().setBackend(std::move(renderer));
    std::string reason;
    if (auto sound = OpenALAudioBackend::open(&reason)) {
        engine.ensureService<AudioSystem>().setBackend(std::move(sound));
    } else {
        log("Fairway: " + reason + "; playing without sound");
    }
    return drawn;
}

}  // namespace platform
