// The OpenAL backend on OpenAL Soft's silent device (ALSOFT_DRIVERS=null, which plays in real
// time with no sound card): the audio system's voices become device sources with their volume
// (source, mixer group and listener together), pitch and loop; the listener's pause and a
// source's own pause hold them; a clip that plays out, or a stop, frees the device source; clip
// buffers are shared and released with their clip, and a clip gives its own samples back once
// its buffer holds them, playing on from the buffer; a device source used again for a later sound
// (a replay, a loop on a reloaded scene, music played again after a pause) plays; a clip
// shorter than a frame is left to the device to play out.
#include "platform/audio/OpenALAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "support/NeedsDevice.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A quiet tone of some seconds, so that the device has samples to play.
AudioClipHandle tone(const std::string& name, double seconds) {
    const int rate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(1000 * std::sin(static_cast<double>(i) * 0.05));
    return AudioClip::fromInt16(name, std::move(samples), 1, rate);
}

class OpenALBackendTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The silent device, whatever the environment; the null driver always exists.
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::string reason;
        auto opened = OpenALAudioBackend::open(&reason);
        if (!opened)
            SKIP_WITHOUT_DEVICE() << "OpenAL Soft has no device here, not even a null one: "
                                  << reason;
        device = opened.get();
        engine.ensureService<AudioSystem>().setBackend(std::move(opened));
    }

    AudioSource& source(const std::string& name, AudioClipHandle clip) {
        auto& made = engine.createObject(name).addComponent<AudioSource>();
        made.setClip(std::move(clip));
        return made;
    }
    // The state of the only device voice.
    OpenALAudioBackend::VoiceState onlyVoice() {
        const auto voices = device->deviceVoices();
        EXPECT_EQ(voices.size(), 1u);
        if (voices.size() != 1) return {};
        return device->voiceState(voices.front()).value_or(OpenALAudioBackend::VoiceState{});
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }

    Engine engine;
    OpenALAudioBackend* device = nullptr;
};

TEST_F(OpenALBackendTest, ASourcePlaysWithItsVolumeGroupLoopAndPauses) {
    auto music = std::make_shared<MixerGroup>(MixerGroup{"Music", 0.5f, false});
    AudioSource& loop = source("BGSound", tone("theme", 10));
    loop.setVolume(0.8f);
    loop.setLoop(true);
    loop.setPitch(1.5f);
    loop.setMixerGroup(music);
    loop.play();
    frames(1);
    OpenALAudioBackend::VoiceState state = onlyVoice();
    EXPECT_TRUE(state.playing);
    EXPECT_FLOAT_EQ(state.gain, 0.4f);
    EXPECT_FLOAT_EQ(state.pitch, 1.5f);
    EXPECT_TRUE(state.looping);

    music->muted = true;
    frames(1);
    EXPECT_FLOAT_EQ(onlyVoice().gain, 0.0f) << "a muted group silences its sources";
    music->muted = false;
    AudioListener::setVolume(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(onlyVoice().gain, 0.2f) << "the listener's volume applies once";

    AudioListener::setPaused(true);
    EXPECT_TRUE(onlyVoice().paused) << "the listener's pause holds every source";
    loop.pause();
    AudioListener::setPaused(false);
    EXPECT_TRUE(onlyVoice().paused) << "a paused source stays paused";
    loop.unPause();
    EXPECT_TRUE(onlyVoice().playing);

    loop.playOneShot(tone("click", 5), 0.5f);
    frames(1);
    EXPECT_EQ(device->deviceVoices().size(), 2u) << "a one-shot plays over the main clip";
    EXPECT_EQ(device->bufferCount(), 2u);
    loop.stop();
    EXPECT_TRUE(device->deviceVoices().empty());
}

TEST_F(OpenALBackendTest, PlayedOutClipsFreeTheirVoiceAndBuffersGoWithTheirClips) {
    AudioClipHandle blip = tone("blip", 0.1);
    AudioSource& first = source("Sound", blip);
    AudioSource& second = source("Sound2", blip);
    first.play();
    second.play();
    frames(1);
    EXPECT_EQ(device->deviceVoices().size(), 2u);
    EXPECT_EQ(device->bufferCount(), 1u) << "one buffer for a clip, however many play it";
    frames(6);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(device->deviceVoices().empty()) << "played out";

    // A silent clip needs no device source, yet its source plays on for its length.
    AudioSource& quiet = source("Quiet", AudioClip::silent("nothing", 1));
    quiet.play();
    frames(1);
    EXPECT_TRUE(quiet.isPlaying());
    EXPECT_TRUE(device->deviceVoices().empty());

    engine.destroy(first.object());
    engine.destroy(second.object());
    blip.reset();
    frames(1);  // destroyed objects, with their components, are let go at the frame's end
    source("Music", tone("theme", 3)).play();
    EXPECT_EQ(device->bufferCount(), 1u) << "the buffer of a clip that is gone is released";
}

TEST_F(OpenALBackendTest, AnUploadedClipGivesItsSamplesBackAndPlaysOnFromTheBuffer) {
    AudioClipHandle blip = tone("blip", 0.1);
    const int64_t frameCount = blip->frameCount();
    AudioSource& sound = source("Sound", blip);
    sound.play();
    frames(1);
    EXPECT_TRUE(blip->int16Samples().empty()) << "the device holds the samples now";
    EXPECT_EQ(blip->sampleBytes(), 0u) << "the memory itself is given back";
    EXPECT_TRUE(blip->hasSamples()) << "it is still a clip with sound, not a silent one";
    EXPECT_EQ(blip->frameCount(), frameCount);
    frames(10);
    ASSERT_FALSE(sound.isPlaying());
    // Played again, by the same source and by another, from the same buffer.
    sound.play();
    source("Sound2", blip).play();
    frames(1);
    EXPECT_EQ(device->deviceVoices().size(), 2u);
    EXPECT_EQ(device->bufferCount(), 1u);
    for (const auto voice : device->deviceVoices())
        EXPECT_TRUE(device->voiceState(voice).value_or(OpenALAudioBackend::VoiceState{}).playing);
}

TEST_F(OpenALBackendTest, ClipShorterThanAFrameIsPlayedOutByTheDevice) {
    AudioClipHandle click = tone("click", 0.01);
    AudioSource& sound = source("Sound", click);
    sound.play();
    engine.tick(0.1f);  // a slow frame: the clip has ended by the game's clock in its first frame
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(device->deviceVoices().empty());
    EXPECT_EQ(device->playingOutCount(), 1u) << "the device was left to play it";

    // Once its clip is gone, nothing of it is held.
    engine.destroy(sound.object());
    click.reset();
    frames(1);
    source("Music", tone("theme", 3)).play();
    EXPECT_EQ(device->playingOutCount(), 0u);
    EXPECT_EQ(device->bufferCount(), 1u);
}

// Each case leaves one sound that should be heard, started on a device source that an earlier
// sound has used and let go.
struct ReplayCase {
    const char* name;
    std::function<void(OpenALBackendTest&)> run;
};

void PrintTo(const ReplayCase& replay, std::ostream* out) {
    *out << replay.name;
}

class OpenALReplayTest : public OpenALBackendTest,
                         public ::testing::WithParamInterface<ReplayCase> {};

const ReplayCase kReplays[] = {
    {"EffectPlayedAgain",
     [](OpenALBackendTest& test) {
         AudioSource& click = test.source("Click", tone("click", 0.05));
         click.play();
         test.frames(10);  // played out
         click.play();
     }},
    {"EffectPlayedOverItself",
     [](OpenALBackendTest& test) {
         AudioSource& click = test.source("Click", tone("click", 2));
         click.play();
         test.frames(1);
         click.play();
     }},
    {"OneShotAfterAnother",
     [](OpenALBackendTest& test) {
         AudioSource& sound = test.source("Sound", nullptr);
         sound.playOneShot(tone("stroke", 0.05), 1);
         test.frames(10);
         sound.playOneShot(tone("click", 1), 1);
     }},
    {"LoopOnAReloadedScene",
     [](OpenALBackendTest& test) {
         AudioSource& rain = test.source("Rain", tone("rain", 5));
         rain.setLoop(true);
         rain.play();
         test.frames(2);
         test.engine.destroy(rain.object());
         test.frames(1);
         AudioSource& again = test.source("Rain", tone("rain", 5));
         again.setLoop(true);
         again.play();
     }},
    {"MusicPlayedAfterAPause",
     [](OpenALBackendTest& test) {
         AudioSource& music = test.source("BGSound", tone("theme", 5));
         music.setLoop(true);
         music.play();
         test.frames(2);
         music.pause();
         test.frames(2);
         music.play();
     }},
    {"SoundStartedDuringAPauseOfTheListener",
     [](OpenALBackendTest& test) {
         AudioSource& click = test.source("Click", tone("click", 0.05));
         click.play();
         test.frames(10);
         AudioListener::setPaused(true);
         click.play();
         AudioListener::setPaused(false);
     }},
};

TEST_P(OpenALReplayTest, TheLaterSoundPlays) {
    GetParam().run(*this);
    frames(1);
    const auto voices = device->deviceVoices();
    ASSERT_EQ(voices.size(), 1u);
    const auto state = device->voiceState(voices.front());
    ASSERT_TRUE(state.has_value());
    EXPECT_TRUE(state->playing) << "the device source stays silent";
    EXPECT_FALSE(state->paused);
}

INSTANTIATE_TEST_SUITE_P(Replays, OpenALReplayTest, ::testing::ValuesIn(kReplays),
                         [](const ::testing::TestParamInfo<ReplayCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace platform
