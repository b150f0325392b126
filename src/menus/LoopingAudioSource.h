// One looping sound of the rain effect whose volume glides towards a target: playing it fades it
// in from silence, stopping it fades it out, and it stops once its volume reaches 0. Not a
// behaviour: the rain behaviour owns it and calls Update() every frame.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerGroup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LoopingAudioSource {
  public:
    // Adds a silent, stopped, looping source for the clip to the rain behaviour's scene object,
    // routed to the mixer group when one is given.
    LoopingAudioSource(platform::Behaviour& script, platform::AudioClipHandle clip,
                       platform::MixerGroupHandle mixer = nullptr);

    platform::Ref<platform::AudioSource> AudioSource;  // on the rain effect's scene object
    float TargetVolume = 1.0f;                         // 0 to 1

    // Starts the loop from silence unless it plays already; either way it glides towards
    // `targetVolume` from now on.
    void Play(float targetVolume);
    // Fades the loop out over the following updates.
    void Stop();
    // While the loop plays: moves the volume towards the target by the frame's length (seconds)
    // as the interpolation factor, and stops the loop once the volume is exactly 0.
    void Update();
};
