// The silent backend: headless runs and machines without a sound device. It makes no sound; the
// audio system's own accounting (play positions, clip ends, loops) runs as with any backend.
#pragma once

#include "platform/audio/AudioBackend.h"

namespace platform {

class NoneAudioBackend : public AudioBackend {
  public:
    const char* name() const override { return "none"; }
    void startVoice(VoiceId, const AudioClipHandle&, double, const AudioVoiceSettings&) override {}
    void pauseVoice(VoiceId) override {}
    void resumeVoice(VoiceId) override {}
    void stopVoice(VoiceId) override {}
    void updateVoice(VoiceId, const AudioVoiceSettings&) override {}
    void setListener(float, bool) override {}
};

}  // namespace platform
