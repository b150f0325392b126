// The audio service: starts sources that play on awake, moves every playing source on by the
// frame's real (unscaled) length, and holds the listener's volume and pause. It keeps the play
// positions itself and mirrors them onto a backend (the silent one unless the host sets another).
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Service.h"

namespace platform {

class AudioSource;

class AudioSystem : public Service {
  public:
    AudioSystem();
    ~AudioSystem() override;

    // Null sets the silent backend. Voices already playing start again on the new backend from
    // where they are.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // The listener (see AudioListener): volume 1 full, 0 silent, clamped to [0, 1]; the pause
    // holds every source where it is.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool paused);

    void beginFrame() override;
    // While the engine is held every voice is held where it is, as by the listener's pause.
    void holdChanged(bool held) override;
    void advance(float seconds, float unscaledSeconds) override;

    // AudioSource use.
    void add(AudioSource& source);
    void remove(const AudioSource& source);
    AudioBackend::VoiceId newVoiceId() { return nextVoiceId_++; }
    size_t sourceCount() const { return sources_.size(); }

  private:
    // The listener's pause or the engine's hold.
    bool voicesHeld() const { return listenerPaused_ || engineHeld_; }
    void sendListener();

    std::unique_ptr<AudioBackend> backend_;
    ComponentRegistry<AudioSource> sources_;
    ComponentRegistry<AudioSource> awaitingAwake_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    bool engineHeld_ = false;
    AudioBackend::VoiceId nextVoiceId_ = 1;
};

}  // namespace platform
