/*
 * Drives the audio sources and keeps the backend informed of the listener's volume and pause. A
 * registered source goes on two lists: one that beginFrame empties as it wakes the sources, and
 * one that advance walks to move playheads and send settings. Removal takes it off both.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NoneAudioBackend.h"
#include "platform/core/SceneObject.h"

namespace platform {

AudioSystem::AudioSystem() : backend_(std::make_unique<NoneAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NoneAudioBackend>();
    // The listener goes first, so the new backend knows the volume and the pause before any voice
    // starts on it.
    sendListener();
    for (const auto& source : sources_.live())
        source->replayOn(*backend_);
}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    sendListener();
}

void AudioSystem::setListenerPaused(bool paused) {
    listenerPaused_ = paused;
    sendListener();
}

void AudioSystem::holdChanged(bool held) {
    engineHeld_ = held;
    sendListener();
}

void AudioSystem::sendListener() {
    backend_->setListener(listenerVolume_, voicesHeld());
}

void AudioSystem::beginFrame() {
    const auto waiting = awaitingAwake_.live();
    // Cleared before anything wakes, so a source added by a wake stays listed for the next call.
    awaitingAwake_.clear();
    for (const auto& source : waiting) {
        if (!source->isDestroyed()) source->awaken();
    }
}

void AudioSystem::advance(float /*seconds*/, float unscaledSeconds) {
    const bool held = voicesHeld();
    for (const auto& source : sources_.live()) {
        // While voices are held the playheads stand still, but settings are still sent.
        if (!held) source->advance(unscaledSeconds);
        source->sendSettings();
    }
}

void AudioSystem::add(AudioSource& source) {
    sources_.add(source);
    awaitingAwake_.add(source);
}

void AudioSystem::remove(const AudioSource& source) {
    sources_.remove(source);
    awaitingAwake_.remove(source);
}

}  // namespace platform
