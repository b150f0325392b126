/*
 * Turns the play, pause and stop calls on a source into voices on the audio backend, with a
 * playhead per voice that says where its sound is. Starting a voice takes a fresh id from the
 * audio system; from then on advance moves the playheads and ends the voices that run out, and
 * sendSettings passes on volume, pitch, looping and position. One paused flag covers the main
 * voice and the one-shots together. The backend is reached through system(), and where that gives
 * null its callers leave the backend alone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void AudioSource::setClip(AudioClipHandle clip) {
    // Setting the clip that is already set must not cut it off, so this returns before stopMain.
    if (clip == clip_) return;
    stopMain();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::play() {
    AudioSystem* audio = system();
    if (!clip_ || !audio || !canPlay()) return;
    // The old main voice goes before unPause, which would otherwise resume it on the backend just
    // to have it stopped.
    stopMain();
    unPause();  // one-shots held by a pause go on with the new clip
    main_ = startVoice(*audio, clip_, 1.0f, loop_);
}

void AudioSource::stop() {
    stopMain();
    if (AudioSystem* audio = system()) {
        for (const Voice& voice : oneShots_)
            audio->backend().stopVoice(voice.id);
    }
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    AudioSystem* audio = system();
    // Without voices there is nothing to hold, and the flag stays clear so that a later one-shot
    // does not start out paused.
    if (paused_ || !hasVoices() || !audio) return;
    paused_ = true;
    if (main_) audio->backend().pauseVoice(main_->id);
    for (const Voice& voice : oneShots_)
        audio->backend().pauseVoice(voice.id);
}

void AudioSource::unPause() {
    AudioSystem* audio = system();
    if (!paused_ || !audio) return;
    paused_ = false;
    if (main_) audio->backend().resumeVoice(main_->id);
    for (const Voice& voice : oneShots_)
        audio->backend().resumeVoice(voice.id);
}

void AudioSource::playOneShot(const AudioClipHandle& clip, float volumeScale) {
    AudioSystem* audio = system();
    if (!clip || !audio || !canPlay()) return;
    oneShots_.push_back(startVoice(*audio, clip, std::max(volumeScale, 0.0f), false));
    // The pause belongs to the whole source, so a one-shot added during it is held at once and
    // goes on with the others in unPause.
    if (paused_) audio->backend().pauseVoice(oneShots_.back().id);
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->playhead.seconds()) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    AudioSystem* audio = system();
    if (!main_ || !audio) return;
    main_->playhead.seek(seconds);
    // The device restarts the voice from the new point under a fresh id.
    AudioBackend& backend = audio->backend();
    backend.stopVoice(main_->id);
    main_->id = audio->newVoiceId();
    // The offset is read back from the playhead, which seek has clamped: asking for 9 seconds in a
    // 4 second clip starts the voice at 4.
    backend.startVoice(main_->id, main_->playhead.clip(), main_->playhead.seconds(),
                       settingsOf(*main_, loop_));
    if (paused_) backend.pauseVoice(main_->id);
}

float AudioSource::effectiveVolume(float volumeScale) const {
    if (mute_) return 0.0f;
    const float group = mixerGroup_ ? mixerGroup_->gain() : 1.0f;
    const AudioSystem* audio = system();
    const float listener = audio ? audio->listenerVolume() : 1.0f;
    // The factors multiply, so volume 0.5, scale 0.8, group gain 0.5 and listener 1 give 0.2.
    return volume_ * volumeScale * group * listener;
}

void AudioSource::advance(double seconds) {
    AudioSystem* audio = system();
    if (paused_ || !audio) return;
    if (main_ && !main_->playhead.advance(seconds, pitch_, loop_)) {
        audio->backend().finishVoice(main_->id);
        main_.reset();
    }
    // The predicate does the work as well as the test: it moves each one-shot on and finishes
    // those that ran out before they are erased. Looping is passed as false, so a one-shot ends
    // even on a looping source.
    std::erase_if(oneShots_, [&](Voice& voice) {
        if (voice.playhead.advance(seconds, pitch_, false)) return false;
        audio->backend().finishVoice(voice.id);
        return true;
    });
    if (!hasVoices()) paused_ = false;
}

void AudioSource::sendSettings() {
    AudioSystem* audio = system();
    if (!audio) return;
    if (main_) audio->backend().updateVoice(main_->id, settingsOf(*main_, loop_));
    for (const Voice& voice : oneShots_)
        audio->backend().updateVoice(voice.id, settingsOf(voice, false));
}

void AudioSource::awaken() {
    if (awoken_) return;
    // Set even when the source does not play on awake, because activeChanged reads it to tell
    // whether the first wake is over.
    awoken_ = true;
    if (playOnAwake_) play();
}

// Voices keep their ids and start at their playheads, so a clip 3 seconds in goes on from there on
// the new backend. Held voices are started first and then paused.
void AudioSource::replayOn(AudioBackend& backend) {
    auto replay = [&](const Voice& voice, bool loop) {
        backend.startVoice(voice.id, voice.playhead.clip(), voice.playhead.seconds(),
                           settingsOf(voice, loop));
        if (paused_) backend.pauseVoice(voice.id);
    };
    if (main_) replay(*main_, loop_);
    for (const Voice& voice : oneShots_)
        replay(voice, false);
}

void AudioSource::attached() {
    if (Engine* engine = Engine::current()) engine->ensureService<AudioSystem>().add(*this);
}

void AudioSource::destroyed() {
    stop();
    if (AudioSystem* audio = system()) audio->remove(*this);
}

// Deactivation drops the voices, so a later activation plays from the start. Before the first wake
// an activation starts nothing; awaken does that.
void AudioSource::activeChanged(bool active) {
    if (!active) {
        stop();
    } else if (awoken_ && playOnAwake_) {
        play();
    }
}

AudioSystem* AudioSource::system() const {
    if (isDestroyed()) return nullptr;
    Engine* engine = Engine::current();
    return engine ? engine->service<AudioSystem>() : nullptr;
}

bool AudioSource::canPlay() const {
    return !isDestroyed() && object().activeInHierarchy();
}

AudioSource::Voice AudioSource::startVoice(AudioSystem& audio, const AudioClipHandle& clip,
                                           float volumeScale, bool loop) {
    // The new playhead stands at 0, the same point the backend is given. The caller has to store
    // the returned voice, or nothing would advance or stop it.
    Voice voice{audio.newVoiceId(), AudioPlayhead(clip), volumeScale};
    audio.backend().startVoice(voice.id, clip, 0.0, settingsOf(voice, loop));
    if (Engine* engine = Engine::current()) {
        engine->trace().event("sound " + object().name() + " " + clip->name());
    }
    return voice;
}

AudioVoiceSettings AudioSource::settingsOf(const Voice& voice, bool loop) const {
    return {effectiveVolume(voice.volumeScale), pitch_, loop, node().position()};
}

void AudioSource::stopMain() {
    if (!main_) return;
    if (AudioSystem* audio = system()) audio->backend().stopVoice(main_->id);
    main_.reset();
}

}  // namespace platform
