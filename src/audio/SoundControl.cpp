#include "audio/SoundControl.h"

#include "common/EditorReference.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace {

constexpr const char* kOwner = "SoundControl";
constexpr const char* kStoreKey = "soundImag";

}  // namespace

void SoundControl::start() {
    muted = true;
}

void SoundControl::TurnSound() {
    using platform::AudioListener;
    const float volume = AudioListener::volume();
    const bool turnOn = volume == 0.0f;
    if (!turnOn && volume != 1.0f) return;

    AudioListener::setVolume(turnOn ? 1.0f : 0.0f);
    AudioListener::setPaused(!turnOn);
    platform::engine()->prefs().setString(kStoreKey, turnOn ? "On" : "Off");
    if (auto* image = game::require(soundImg, kOwner, "soundImg"))
        image->setSprite(turnOn ? On : Off);
    if (turnOn) muted = true;
}
