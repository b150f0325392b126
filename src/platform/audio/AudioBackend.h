// The interface between the audio system and whatever makes sound. The audio system keeps the
// playing state and the play positions itself (the same in every backend, so headless runs
// match windowed ones); a backend only mirrors it onto a device.
//
// A voice is one clip playing on one source: a source's main clip, or one of its one-shots. The
// system starts a voice, pauses and resumes it, sends its settings every frame while it plays
// and stops it when it ends; a stopped voice id is not used again.
#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/math/Vector3.h"

namespace platform {

struct AudioVoiceSettings {
    float volume = 1.0f;  // everything applied: source, one-shot scale, mixer group, listener
    float pitch = 1.0f;
    bool loop = false;
    Vector3 position;  // the source's world position
};

class AudioBackend {
  public:
    using VoiceId = uint64_t;

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Starts a voice playing a clip from a point of it (seconds).
    virtual void startVoice(VoiceId voice, const AudioClipHandle& clip, double offsetSeconds,
                            const AudioVoiceSettings& settings) = 0;
    virtual void pauseVoice(VoiceId voice) = 0;
    virtual void resumeVoice(VoiceId voice) = 0;
    // Ends a voice; the backend may release what it holds for it.
    virtual void stopVoice(VoiceId voice) = 0;
    // Ends a voice that has played to its end by the system's clock. The system's clock runs by
    // whole frames, so a clip shorter than a frame ends in the frame it began, before a device
    // that mixes on its own clock may have played any of it: a device lets such a voice play
    // out, and releases it once it is done.
    virtual void finishVoice(VoiceId voice) { stopVoice(voice); }
    virtual void updateVoice(VoiceId voice, const AudioVoiceSettings& settings) = 0;
    // The listener: the pause holds every voice where it is; the volume is already part of
    // each voice's settings and is given for devices that have a master gain.
    virtual void setListener(float volume, bool paused) = 0;
};

}  // namespace platform
