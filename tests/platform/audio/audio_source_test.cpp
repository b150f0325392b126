// Audio sources: exact accounting of play positions over frames (a clip's end stops its source,
// loops start again), the listener's pause and volume, real-time play at time scale 0, the
// "sound" trace, play on awake, one-shots, and what a backend is told.
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

// Expected frame counts and play positions below convert at 60 frames to the second: 15 frames are
// 0.25 s and 30 frames are 0.5 s. Changing this step would shift them all.
constexpr float kFrame = 1.0f / 60.0f;

struct AudioFixture {
    Engine engine;
    std::vector<std::string> trace;

    AudioFixture() {
        // The sink keeps the fixture's address, so a fixture has to stay where it was built and is
        // neither copied nor moved.
        engine.trace().setSink([this](const std::string& line) { trace.push_back(line); });
    }
    // Hands back a source that has its clip but is not yet playing, so a test can set pitch, loop
    // or volume before it calls play(). The object's name and the clip's name are what later
    // appear in the "sound" trace lines.
    AudioSource& source(const std::string& name, AudioClipHandle clip) {
        auto& made = engine.createObject(name).addComponent<AudioSource>();
        made.setClip(std::move(clip));
        return made;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
};

// Each row's framesToEnd is seconds / pitch * 60: 1.0 s at pitch 2 gives 30 frames, 0.5 s at pitch
// 0.5 gives 60. The sample rates differ between rows to show that they have no effect on the
// count.
TEST(AudioSource, AClipsEndStopsItsSourceOnTheFrameItPlaysOut) {
    struct Case {
        double seconds;
        int sampleRate;
        float pitch;
        int framesToEnd;
    };
    const Case cases[] = {{1.0, 44100, 1, 60}, {1.0, 48000, 1, 60}, {0.5, 22050, 1, 30},
                          {0.25, 8000, 1, 15}, {1.0, 44100, 2, 30}, {0.5, 44100, 0.5f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.sampleRate) +
                     ", pitch " + std::to_string(c.pitch));
        AudioFixture audio;
        auto& effect =
            audio.source("Sound", AudioClip::silent("click", c.seconds, 1, c.sampleRate));
        effect.setPitch(c.pitch);
        effect.play();
        // The run is split in three so that the last frame stands alone. For 15 frames that is 7,
        // then 15 - 7 - 1 = 7, then 1: still playing after 14, stopped after 15.
        const int half = c.framesToEnd / 2;
        audio.frames(half);
        // time() counts seconds of the clip, not of the clock, hence the factor of pitch: 15
        // frames at pitch 2 stand at 0.5 s.
        EXPECT_NEAR(effect.time(), half * c.pitch / 60.0, 1e-4);
        audio.frames(c.framesToEnd - half - 1);
        EXPECT_TRUE(effect.isPlaying());
        audio.frames(1);
        EXPECT_FALSE(effect.isPlaying());
        // A source that has played out reads 0 again, not the length of its clip.
        EXPECT_FLOAT_EQ(effect.time(), 0.0f);
    }
}

TEST(AudioSource, ClipsWithSampleDataLastTheirFramesNotTheirSamples) {
    // Stereo: 44100 frames of two samples are one second; a trailing half frame is dropped.
    const auto stereo = AudioClip::fromInt16("stroke", std::vector<int16_t>(88201, 0), 2, 44100);
    const auto mono = AudioClip::fromFloat("cup", std::vector<float>(22050, 0.0f), 1, 44100);
    // 88201 samples hold 44100 whole stereo frames, and the odd sample is cut from the stored data
    // too, which leaves 88200.
    EXPECT_EQ(stereo->frameCount(), 44100);
    EXPECT_EQ(stereo->int16Samples().size(), 88200u);
    EXPECT_DOUBLE_EQ(mono->length(), 0.5);

    AudioFixture audio;
    auto& effect = audio.source("Sound", stereo);
    // If the length were taken from samples instead of frames, this clip would last 2 s, or 120
    // frames, and would still be playing after the 60 run here.
    effect.play();
    audio.frames(59);
    EXPECT_TRUE(effect.isPlaying());
    audio.frames(1);
    EXPECT_FALSE(effect.isPlaying());
}

TEST(AudioSource, ALoopStartsAgainWithoutANewSoundEvent) {
    AudioFixture audio;
    auto& rain = audio.source("RainLight", AudioClip::silent("rain", 0.5));
    rain.setLoop(true);
    rain.play();
    audio.frames(45);  // 0.75 s: once round and a quarter second into the second round
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_NEAR(rain.time(), 0.25, 1e-4);
    // 600 frames are 10 s, exactly 20 rounds of the 0.5 s clip, so the position has to come back
    // to where it was.
    audio.frames(600);
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_NEAR(rain.time(), 0.25, 1e-3);  // 10 s later, the same point: no drift
    EXPECT_EQ(audio.trace, std::vector<std::string>{"F0 sound RainLight rain"});
}

TEST(AudioSource, TheListenersPauseHoldsEverySourceUntilItIsCleared) {
    AudioFixture audio;
    auto& music = audio.source("BGMusic", AudioClip::silent("music", 2.0));
    auto& effect = audio.source("Sound", AudioClip::silent("stroke", 1.0));
    music.play();
    effect.play();
    audio.frames(30);

    AudioListener::setPaused(true);
    // 120 frames are 2 s, enough to finish both clips if the pause did not hold them: the effect
    // has 0.5 s left and the music 1.5 s.
    audio.frames(120);
    EXPECT_NEAR(music.time(), 0.5, 1e-4);
    EXPECT_NEAR(effect.time(), 0.5, 1e-4);
    EXPECT_TRUE(effect.isPlaying());  // held, not stopped

    AudioListener::setPaused(false);
    // The effect was held halfway through its 1 s, so it needs 30 more frames: it still plays
    // after 29 and ends on the 30th.
    audio.frames(29);
    EXPECT_TRUE(effect.isPlaying());
    audio.frames(1);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 1.0, 1e-4);
}

TEST(AudioSource, SourcesPlayInRealTimeAndTheListenerVolumeSilencesThem) {
    AudioFixture audio;
    auto& music = audio.source("BGMusic", AudioClip::silent("music", 2.0));
    // The test keeps its own handle to the group, so muting it further down reaches the source
    // without setting the group again.
    auto group = std::make_shared<MixerGroup>(MixerGroup{"Rain", 0.5f});
    music.setMixerGroup(group);
    music.setVolume(0.8f);
    music.play();
    audio.engine.clock().setTimeScale(0.0f);
    audio.frames(30);
    EXPECT_NEAR(music.time(), 0.5, 1e-4);

    // The source's own volume times its group's: 0.8 * 0.5 = 0.4. The listener's volume is a
    // further factor. No frame runs between a change and the next reading, so the value has to be
    // worked out when asked for.
    EXPECT_FLOAT_EQ(music.effectiveVolume(), 0.4f);
    AudioListener::setVolume(0.0f);
    EXPECT_FLOAT_EQ(music.effectiveVolume(), 0.0f);
    audio.frames(30);
    EXPECT_NEAR(music.time(), 1.0, 1e-4);  // silent, still playing on
    // The listener's volume goes back to 1 first, so that the muted group is the only thing left
    // that can give 0.
    AudioListener::setVolume(1.0f);
    group->muted = true;
    EXPECT_FLOAT_EQ(music.effectiveVolume(), 0.0f);
}

TEST(AudioSource, PlayRestartsAndTracesOneShotsPlayOverTheMainClip) {
    AudioFixture audio;
    auto click = AudioClip::silent("click", 1.0);
    auto cup = AudioClip::silent("cup", 0.5);
    auto& effect = audio.source("Sound", click);
    effect.play();
    audio.frames(20);
    effect.play();  // the second click starts from the beginning
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);
    effect.playOneShot(cup);
    audio.frames(30);
    EXPECT_NEAR(effect.time(), 0.5, 1e-4);  // the one-shot did not cut the click
    // The click restarted at frame 20 and is 1 s long, so these 30 frames bring it to its end at
    // frame 80. Without the restart it would have ended at frame 60.
    audio.frames(30);
    EXPECT_FALSE(effect.isPlaying());

    effect.setClip(cup);  // an unset clip, or none, plays nothing
    effect.setClip(nullptr);
    effect.play();
    const std::vector<std::string> expected = {"F0 sound Sound click", "F20 sound Sound click",
                                               "F20 sound Sound cup"};
    EXPECT_EQ(audio.trace, expected);
}

TEST(AudioSource, PauseHoldsOneSourceAndStopEndsIt) {
    AudioFixture audio;
    auto& music = audio.source("BGMusic", AudioClip::silent("music", 2.0));
    music.play();
    audio.frames(30);
    music.pause();
    // A source's own pause makes isPlaying() false, unlike the listener's pause, under which a
    // held source still counts as playing.
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.isPaused());
    audio.frames(60);
    music.unPause();
    audio.frames(30);
    // 30 frames before the pause and 30 after it make 1.0 s; the 60 frames in between do not
    // count.
    EXPECT_NEAR(music.time(), 1.0, 1e-4);
    // Stopping also rewinds to 0, where pausing keeps the position.
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.time(), 0.0f);
}

TEST(AudioSource, PlayOnAwakeStartsAtTheFirstFrameOfItsObject) {
    AudioFixture audio;
    AudioSource* music = nullptr;
    std::shared_ptr<AudioSource> duplicate;  // shared: it is destroyed and released
    AudioSource* hidden = nullptr;
    // The sources are set up inside build(), and nothing plays when it returns: play on awake
    // waits for the first tick. That is why the music is traced at F1 and not at F0.
    audio.engine.build([&] {
        SceneObject& first = audio.engine.createObject("BGMusic");
        music = &first.addComponent<AudioSource>();
        // Set after the component is added, as content does.
        music->setClip(AudioClip::silent("music", 10.0));
        music->setPlayOnAwake(true);
        SceneObject& copy = audio.engine.createObject("BGMusic copy");
        duplicate = copy.addComponent<AudioSource>().sharedAs<AudioSource>();
        duplicate->setClip(AudioClip::silent("music", 10.0));
        duplicate->setPlayOnAwake(true);
        audio.engine.destroyImmediate(copy);  // a duplicate destroyed at its creation
        SceneObject& rain = audio.engine.createObject("Rain");
        hidden = &rain.addComponent<AudioSource>();
        hidden->setClip(AudioClip::silent("rain", 10.0));
        hidden->setPlayOnAwake(true);
        // Deactivated before the first frame, this source misses the start that the music gets and
        // begins when its object is activated.
        rain.setActive(false);
    });
    EXPECT_FALSE(music->isPlaying());
    audio.frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(duplicate->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());

    audio.frames(9);
    hidden->object().setActive(true);
    // No tick runs between the activation and this check, so the start happens within setActive()
    // itself, after 1 + 9 = 10 frames, hence F10 in the trace.
    EXPECT_TRUE(hidden->isPlaying());
    hidden->object().setActive(false);  // deactivating stops it
    EXPECT_FALSE(hidden->isPlaying());
    hidden->play();  // and an inactive source cannot play
    EXPECT_FALSE(hidden->isPlaying());

    // Two lines only: neither the destroyed duplicate nor play() on the inactive source leaves a
    // sound event.
    const std::vector<std::string> expected = {"F1 sound BGMusic music", "F10 sound Rain rain"};
    EXPECT_EQ(audio.trace, expected);
}

// Records what the audio system tells its backend, one line a call.
class RecordingBackend : public AudioBackend {
  public:
    // Only a reference to the list is kept, so the list must live as long as the backend may still
    // be called.
    explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
    const char* name() const override { return "recording"; }
    void startVoice(VoiceId voice, const AudioClipHandle& clip, double offset,
                    const AudioVoiceSettings& settings) override {
        calls_.push_back("start " + std::to_string(voice) + " " + clip->name() + " at " +
                         std::to_string(offset) + (settings.loop ? " looping" : ""));
    }
    void pauseVoice(VoiceId voice) override { calls_.push_back("pause " + std::to_string(voice)); }
    void resumeVoice(VoiceId voice) override {
        calls_.push_back("resume " + std::to_string(voice));
    }
    void stopVoice(VoiceId voice) override { calls_.push_back("stop " + std::to_string(voice)); }
    // Updates go to a map and not to the list of calls, so the tests can compare that list exactly
    // however many updates arrive.
    void updateVoice(VoiceId voice, const AudioVoiceSettings& settings) override {
        lastVolume[voice] = settings.volume;
    }
    void setListener(float volume, bool paused) override {
        calls_.push_back("listener " + std::to_string(volume) + (paused ? " paused" : ""));
    }
    std::map<VoiceId, float> lastVolume;

  private:
    std::vector<std::string>& calls_;
};

TEST(AudioSource, TheBackendMirrorsVoicesStartedPausedAndEnded) {
    AudioFixture audio;
    std::vector<std::string> calls;
    auto backend = std::make_unique<RecordingBackend>(calls);
    // Ownership of the backend moves to the audio system below; this reference is how the test
    // still reads the recorded volumes.
    RecordingBackend& recording = *backend;
    auto& effect = audio.source("Sound", AudioClip::silent("click", 0.5));
    effect.setVolume(0.5f);
    effect.play();
    audio.frames(15);
    // A backend set while a voice plays picks it up where it is.
    audio.engine.service<AudioSystem>()->setBackend(std::move(backend));
    audio.frames(1);
    // Reading a missing key of the map would give 0, so 0.5 also proves that an update for voice 1
    // has arrived.
    EXPECT_FLOAT_EQ(recording.lastVolume[1], 0.5f);
    effect.pause();
    effect.unPause();
    AudioListener::setVolume(0.0f);
    // 15 + 1 + 14 = 30 frames play the 0.5 s click to its end, which the backend hears of as "stop
    // 1". The pause and resume fall between two frames and cost no play time.
    audio.frames(14);
    EXPECT_FLOAT_EQ(recording.lastVolume[1], 0.0f);

    // The new backend hears the listener's state first, then the running voice at 15 / 60 = 0.25
    // s, its position before the next frame moves it on.
    const std::vector<std::string> expected = {"listener 1.000000", "start 1 click at 0.250000",
                                               "pause 1",           "resume 1",
                                               "listener 0.000000", "stop 1"};
    EXPECT_EQ(calls, expected);
}

TEST(AudioSource, TheEnginesHoldSilencesTheDeviceAndKeepsTheListenersOwnPause) {
    std::vector<std::string> calls;  // outlives the engine, whose teardown stops the voices
    AudioFixture audio;
    audio.engine.ensureService<AudioSystem>().setBackend(std::make_unique<RecordingBackend>(calls));
    auto& music = audio.source("BGMusic", AudioClip::silent("music", 2.0));
    music.play();
    audio.frames(30);
    // Drops the calls made while the voice was starting, so that the comparison at the end covers
    // only holds and pauses.
    calls.clear();

    audio.engine.setHeld(true);
    audio.frames(120);
    EXPECT_NEAR(music.time(), 0.5, 1e-4);
    EXPECT_TRUE(music.isPlaying()) << "held, not stopped";
    audio.engine.setHeld(false);
    audio.frames(30);
    EXPECT_NEAR(music.time(), 1.0, 1e-4);

    // The game's own pause outlasts a hold that begins and ends inside it.
    AudioListener::setPaused(true);
    audio.engine.setHeld(true);
    audio.engine.setHeld(false);
    audio.frames(30);
    EXPECT_NEAR(music.time(), 1.0, 1e-4);
    AudioListener::setPaused(false);
    // One line for each of the six changes, and none from the frames between them. The device is
    // told "paused" while either the hold or the listener's own pause is on, so releasing the hold
    // inside the game's pause, the fifth line, still says "paused".
    EXPECT_EQ(calls,
              (std::vector<std::string>{"listener 1.000000 paused", "listener 1.000000",
                                        "listener 1.000000 paused", "listener 1.000000 paused",
                                        "listener 1.000000 paused", "listener 1.000000"}));
}

}  // namespace
}  // namespace platform
