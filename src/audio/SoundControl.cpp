/*
 * Toggles the global listener between full volume and silence, keeping the pause state, stored
 * choice and button image in step.
 */
#include "audio/SoundControl.h"

#include "common/EditorReference.h"
#include "common/StoreKeys.h"
#include "platform/audio/AudioListener.h"

namespace {

constexpr const char* kOwner = "SoundControl";

}  // namespace

void SoundControl::start() {
    muted = true;
}

void SoundControl::TurnSound() {
    using platform::AudioListener;
    const float volume = AudioListener::volume();
    // The exact comparison works because this method itself writes only 0 and 1.
    const bool turnOn = volume == 0.0f;
    if (!turnOn && volume != 1.0f) return;

    AudioListener::setVolume(turnOn ? 1.0f : 0.0f);
    AudioListener::setPaused(!turnOn);
    store::setSoundOn(turnOn);
    if (auto* image = game::require(soundImg, kOwner, "soundImg"))
        image->setSprite(turnOn ? On : Off);
    if (turnOn) muted = true;
}
