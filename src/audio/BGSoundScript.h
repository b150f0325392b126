// The background music: the audio source of the music object, which survives every scene change.
// Only one music object ever exists: a copy made when its scene loads again destroys itself at
// creation, so the music that already plays goes on without a restart. A hole pauses the music
// at creation and the in-hole home button plays it again, both through `bginstance`.
#pragma once

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class BGSoundScript : public platform::Behaviour {
  public:
    // The music object that other behaviours use, from its first frame on.
    static inline std::shared_ptr<BGSoundScript> bginstance;

    platform::Ref<platform::AudioSource> audio_source;  // on the music object

    // The surviving music object, from its creation on.
    static inline std::shared_ptr<BGSoundScript> instance;
    static std::shared_ptr<BGSoundScript> Instance() { return instance; }

    // Destroys this copy at once if another music object lives; otherwise publishes `instance`
    // and keeps the object across scene loads.
    void awake() override;
    // Publishes `bginstance`, takes the audio source on its own scene object and sets its volume
    // to 1.
    void start() override;
};
