// The OpenAL Soft backend: plays the audio system's voices on the default sound device. A voice
// gets an OpenAL source with the clip's buffer (uploaded once per clip and kept while the clip
// lives; the clip's own samples are let go once uploaded), its volume (source, one-shot scale,
// mixer group and listener together) as the gain, its pitch and loop flag; the listener's pause
// holds every source where it is. Sounds are not placed in space: the game's sources are all heard
// as if at the listener.
//
// With no sound device open() fails, and the host carries on with the none backend.
// ALSOFT_DRIVERS=null gives a silent device that plays in real time (tests).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class OpenALAudioBackend : public AudioBackend {
  public:
    // Opens the default device; null with a one-line reason when there is none.
    static std::unique_ptr<OpenALAudioBackend> open(std::string* error);
    ~OpenALAudioBackend() override;
    OpenALAudioBackend(const OpenALAudioBackend&) = delete;
    OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

    const char* name() const override { return "openal"; }
    void startVoice(VoiceId voice, const AudioClipHandle& clip, double offsetSeconds,
                    const AudioVoiceSettings& settings) override;
    void pauseVoice(VoiceId voice) override;
    void resumeVoice(VoiceId voice) override;
    void stopVoice(VoiceId voice) override;
    void finishVoice(VoiceId voice) override;
    void updateVoice(VoiceId voice, const AudioVoiceSettings& settings) override;
    void setListener(float volume, bool paused) override;

    // What the device does with a voice: none once it is stopped (or for a silent clip, which
    // needs no device source).
    struct VoiceState {
        bool playing = false;  // the device source plays now
        bool paused = false;
        float gain = 0;
        float pitch = 1;
        bool looping = false;
    };
    std::optional<VoiceState> voiceState(VoiceId voice) const;
    // The voices that have a device source, in no particular order.
    std::vector<VoiceId> deviceVoices() const;
    const std::string& deviceName() const { return deviceName_; }
    // Clip buffers held on the device.
    size_t bufferCount() const { return buffers_.size(); }
    // Finished voices whose sources the device still plays.
    size_t playingOutCount() const { return playingOut_.size(); }

  private:
    struct Voice {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
        bool paused = false;  // by the audio system; the listener's pause is apart
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned name = 0;
        int users = 0;
    };

    OpenALAudioBackend() = default;
    // The clip's buffer, uploaded now if needed; 0 for a clip without samples.
    unsigned bufferFor(const AudioClipHandle& clip);
    void releaseUnusedBuffers();
    // Takes back the sources of finished voices that the device has played out, or whose clip
    // is gone.
    void reclaimPlayedOut();
    // Gives a voice's source back for later voices and lets go of its buffer.
    void release(unsigned source, const AudioClip* clip);
    void apply(const Voice& voice, const AudioVoiceSettings& settings) const;
    // Plays or pauses a voice's source as its own pause and the listener's say.
    void settle(const Voice& voice) const;

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string deviceName_;
    bool floatFormat_ = false;
    bool listenerPaused_ = false;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::vector<unsigned> freeSources_;
    // Finished voices that the device still plays.
    std::vector<Voice> playingOut_;
};

}  // namespace platform
