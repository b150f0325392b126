/*
 * Wraps one audio source so that starting and stopping only set a target volume, while the
 * per-frame step does the gliding and ends playback at silence.
 */
#include "menus/LoopingAudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/MathUtil.h"

LoopingAudioSource::LoopingAudioSource(platform::Behaviour& script, platform::AudioClipHandle clip,
                                       platform::MixerGroupHandle mixer) {
    auto& source = script.object().addComponent<platform::AudioSource>();
    if (mixer) source.setMixerGroup(std::move(mixer));
    source.setLoop(true);
    source.setClip(std::move(clip));
    source.setPlayOnAwake(false);
    source.setVolume(0.0f);
    source.stop();
    AudioSource = source;
}

void LoopingAudioSource::Play(float targetVolume) {
    if (auto* source = AudioSource.get(); source && !source->isPlaying()) {
        source->setVolume(0.0f);
        source->play();
    }
    // Also set while the loop already plays, so a fade-out under way turns around without a
    // restart.
    TargetVolume = targetVolume;
}

void LoopingAudioSource::Stop() {
    TargetVolume = 0.0f;
}

void LoopingAudioSource::Update() {
    auto* source = AudioSource.get();
    if (!source || !source->isPlaying()) return;
    const float step = platform::engine()->clock().deltaTime();
    // From volume 0 towards 1, a 0.02 s frame gives 0.02.
    source->setVolume(platform::lerp(source->volume(), TargetVolume, step));
    if (source->volume() == 0.0f) source->stop();
}
