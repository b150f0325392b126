#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {
// Reading never adds the service (it may be asked from another service's frame hook); setting
// does.
AudioSystem* existingSystem() {
    Engine* engine = Engine::current();
    return engine ? engine->service<AudioSystem>() : nullptr;
}
AudioSystem* audioSystem() {
    Engine* engine = Engine::current();
    return engine ? &engine->ensureService<AudioSystem>() : nullptr;
}
}  // namespace

float AudioListener::volume() {
    AudioSystem* audio = existingSystem();
    return audio ? audio->listenerVolume() : 1.0f;
}

void AudioListener::setVolume(float volume) {
    if (AudioSystem* audio = audioSystem()) audio->setListenerVolume(volume);
}

bool AudioListener::paused() {
    AudioSystem* audio = existingSystem();
    return audio && audio->listenerPaused();
}

void AudioListener::setPaused(bool paused) {
    if (AudioSystem* audio = audioSystem()) audio->setListenerPaused(paused);
}

}  // namespace platform
