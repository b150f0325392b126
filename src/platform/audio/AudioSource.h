// An audio source: plays a clip on its scene object, from the start on play(), with a volume
// (0..1), a pitch (play speed, 0..3), looping, a mixer group and one-shots that play over the
// main clip without cutting it.
//
// Starting a clip (play, a one-shot, play on awake) is traced "sound OBJECT CLIP". A clip that
// does not loop stops its source when it has played out; a looping one starts again. Sources
// play in real (unscaled) time, so a time scale of 0 does not hold them; the listener's pause
// does (AudioListener). A source on an inactive object cannot play: deactivating its object
// stops it, and activating it again plays it again if it plays on awake.
//
// Play on awake: the source starts at the beginning of the first frame after it was made (values
// set right after addComponent count, and a source destroyed at creation never sounds).
#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayhead.h"
#include "platform/audio/MixerGroup.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
  public:
    const AudioClipHandle& clip() const { return clip_; }
    // A different clip stops the main clip (one-shots play on).
    void setClip(AudioClipHandle clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    const MixerGroupHandle& mixerGroup() const { return mixerGroup_; }
    void setMixerGroup(MixerGroupHandle group) { mixerGroup_ = std::move(group); }

    // Plays the clip from its start, cutting off the clip that plays; with no clip, or on an
    // inactive or destroyed object, nothing happens.
    void play();
    // Ends the main clip and every one-shot.
    void stop();
    // Holds the main clip and the one-shots where they are, and lets them go on.
    void pause();
    void unPause();
    // Plays a clip once over whatever plays, at volumeScale times the source's volume.
    void playOneShot(const AudioClipHandle& clip, float volumeScale = 1.0f);

    // Something plays and the source is not paused (the listener's pause does not count).
    bool isPlaying() const { return !paused_ && hasVoices(); }
    bool isPaused() const { return paused_ && hasVoices(); }
    // Seconds into the main clip; 0 when it does not play.
    float time() const;
    // Moves the main clip (playing or paused) to a point, clamped to its length.
    void setTime(float seconds);
    // The volume a voice of this source is heard at: source, group and listener together.
    float effectiveVolume(float volumeScale = 1.0f) const;

    // AudioSystem use.
    void advance(double seconds);
    void sendSettings();
    void awaken();
    bool awoken() const { return awoken_; }
    void replayOn(AudioBackend& backend);

  protected:
    void attached() override;
    void destroyed() override;
    void activeChanged(bool active) override;

  private:
    struct Voice {
        AudioBackend::VoiceId id;
        AudioPlayhead playhead;
        float volumeScale;
    };

    AudioSystem* system() const;
    bool canPlay() const;
    bool hasVoices() const { return main_.has_value() || !oneShots_.empty(); }
    Voice startVoice(AudioSystem& system, const AudioClipHandle& clip, float volumeScale,
                     bool loop);
    AudioVoiceSettings settingsOf(const Voice& voice, bool loop) const;
    void stopMain();

    AudioClipHandle clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool mute_ = false;
    MixerGroupHandle mixerGroup_;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool awoken_ = false;
};

}  // namespace platform
