#include "audio/BGSoundScript.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void BGSoundScript::awake() {
    // A music object left over from an earlier engine (or destroyed some other way) no longer
    // plays anything, so it does not count as the one that lives.
    if (instance && instance.get() != this && !instance->isDestroyed()) {
        platform::engine()->destroyImmediate(object());
        return;
    }
    instance = sharedAs<BGSoundScript>();
    platform::engine()->keepAcrossLoads(object());
}

void BGSoundScript::start() {
    bginstance = sharedAs<BGSoundScript>();
    audio_source = object().getComponent<platform::AudioSource>();
    if (auto* source = audio_source.get()) source->setVolume(1);
}
