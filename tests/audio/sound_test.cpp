// The sound-effect player: effects by index on one source (a new effect cuts off the one that
// plays, indices outside the list are ignored) and the menu's exit and instructions popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/QuorbixSdk.h"
#include "audio/AudioFixture.h"
#include "audio/Sound.h"
#include "platform/ads/AdsService.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace audio::testing {
namespace {

using Events = std::vector<std::string>;

// Fixture with one player object, two popup controllers and three scene parts, all wired to a
// Sound. Every test starts after one frame has run.
class SoundTest : public AudioTest {
  protected:
    SoundTest() {
        engine.build([&] {
            auto& player = engine.createObject("SoundPlayer");
            source = &player.addComponent<platform::AudioSource>();
            sound = &player.addComponent<Sound>();
            // The order sets the indices the tests use: stroke 0, cup1 1, click 2, cup2 3.
            // Anything below 0 or above 3 is outside the list.
            for (const char* name : {"stroke", "cup1", "click", "cup2"})
                sound->audioclip.push_back(platform::AudioClip::silent(name, 1.0));
            exitPopup =
                &engine.createObject("ExitPopup").addComponent<platform::AnimationController>();
            instructPopup =
                &engine.createObject("InstructPopup").addComponent<platform::AnimationController>();
            sound->exitanim = *exitPopup;
            sound->InstructAnim = *instructPopup;
            sound->part_1 = engine.createObject("part_1");
            sound->part_2 = engine.createObject("part_2");
            sound->part_3 = engine.createObject("part_3");
        });
        frames(1);
    }
    // This static is not among those the base fixture resets, so it is cleared here, before the
    // engine goes away, and no facade carries over into the next test.
    ~SoundTest() override { QuorbixSdk::instance.reset(); }

    // A stopped source keeps its clip, so the clip alone does not show that something is heard.
    std::string playing() const {
        return source->isPlaying() && source->clip() ? source->clip()->name() : "nothing";
    }
    // The lookup by name finds a part only while it is active. Parts hidden by a popup drop out of
    // the count and return when it closes, so 0 and 3 stand for open and closed.
    int partsActive() const {
        int count = 0;
        for (const char* name : {"part_1", "part_2", "part_3"})
            count += engine.find(name) ? 1 : 0;
        return count;
    }
    // The triggers, sounds and adverts traced since the given count of events (the advert card's
    // texts left out).
    Events heardSince(size_t start) const {
        Events kept;
        for (const std::string& event : eventsSince(start))
            if (!event.starts_with("text ")) kept.push_back(event);
        return kept;
    }
    // An ad facade over the simulated networks, with its interstitial loaded.
    void startFacadeWithAdvertLoaded() {
        // Loading takes 0.5 seconds, or 30 frames, so the 60 frames below leave ample time for it.
        // The function returns void because ASSERT macros require that.
        platform::AdsSettings settings;
        settings.loadSeconds = 0.5;
        engine.addService<platform::AdsService>(settings);
        engine.build([&] { engine.createObject("QuorbixSdk").addComponent<QuorbixSdk>(); });
        frames(60);
        ASSERT_EQ(traced("ad loaded interstitial"), 1u);
    }

    platform::AudioSource* source = nullptr;
    Sound* sound = nullptr;
    platform::AnimationController* exitPopup = nullptr;
    platform::AnimationController* instructPopup = nullptr;
};

TEST_F(SoundTest, PublishesItselfAndTakesTheSourceOnItsObject) {
    EXPECT_EQ(Sound::instance.get(), sound);
    EXPECT_EQ(sound->audiosound.get(), source);
}

TEST_F(SoundTest, EffectsShareOneSourceSoTheLastOnePlayedIsHeard) {
    struct Case {
        const char* name;
        std::vector<int> played;
        std::string heard;
    };
    // The pair 1 then 3 runs without a frame in between, so cup2 replaces cup1 at once. In {2, 4}
    // the index 4 is one past the end and click goes on.
    const Case cases[] = {
        {"the stroke", {0}, "stroke"},
        {"the cup: index 1 then 3 in one step", {1, 3}, "cup2"},
        {"an index past the list leaves the effect playing", {2, 4}, "click"},
        {"a negative index is ignored", {0, -1}, "stroke"},
        {"nothing played", {}, "nothing"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Silences the previous case; otherwise the empty case would still hear its effect.
        source->stop();
        for (int index : test.played)
            sound->PlaySound(index);
        EXPECT_EQ(playing(), test.heard);
        frames(1);
        // The clips last 1 second, so a single frame cannot end one by itself.
        EXPECT_EQ(playing(), test.heard) << "after a frame";
    }
}

TEST_F(SoundTest, ASecondClickRestartsTheClickFromItsStart) {
    sound->PlaySound(2);
    frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    sound->PlaySound(2);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(traced("sound SoundPlayer click"), 2u);
    // 45 frames are 0.75 seconds after the restart but 1.25 after the first press, so a click that
    // had not restarted would already be over. The 15 frames that follow bring it to its full
    // second.
    frames(45);
    EXPECT_EQ(playing(), "click") << "the restarted click plays its whole length";
    frames(15);
    EXPECT_EQ(playing(), "nothing");
}

TEST_F(SoundTest, StopSoundPutsTheEffectOnTheSourceAndStopsIt) {
    sound->PlaySound(0);
    // The source is playing stroke, yet stopping index 2 silences it too, since there is only one
    // source: its clip becomes click and playback ends. Index 7 below changes neither clip nor
    // playback.
    sound->StopSound(2);
    EXPECT_EQ(playing(), "nothing");
    EXPECT_EQ(source->clip()->name(), "click");
    sound->PlaySound(0);
    sound->StopSound(7);
    EXPECT_EQ(playing(), "stroke") << "an index outside the list is ignored";
}

TEST_F(SoundTest, ExitThenNoOpensAndClosesThePopupWithAnAdvertOffer) {
    startFacadeWithAdvertLoaded();
    // Counted after the advert has loaded, so the loading events stay out of the comparison.
    size_t start = events.size();
    sound->Exit();
    // Opening triggers the popup before the click sounds and offers no advert; the three parts are
    // hidden meanwhile.
    EXPECT_EQ(heardSince(start), (Events{"trigger ExitPopup isexit", "sound SoundPlayer click"}));
    EXPECT_EQ(partsActive(), 0);

    frames(1);
    start = events.size();
    sound->No();
    // Closing brings the parts back and shows the advert, with no click of its own.
    EXPECT_EQ(heardSince(start),
              (Events{"trigger ExitPopup isexitclose", "ad shown interstitial"}));
    EXPECT_EQ(partsActive(), 3);
}

TEST_F(SoundTest, InstructionsOpenWithALogLineAndCloseWithAnAdvertOffer) {
    startFacadeWithAdvertLoaded();
    size_t start = events.size();
    sound->Instruction();
    // Unlike Exit, this plays no click; it logs the trigger's name instead.
    EXPECT_EQ(heardSince(start), (Events{"trigger InstructPopup isinstrct"}));
    EXPECT_TRUE(log.contains("isinstrct"));
    EXPECT_EQ(partsActive(), 0);

    start = events.size();
    sound->CloseInstruct();
    EXPECT_EQ(heardSince(start),
              (Events{"trigger InstructPopup isinstrctclose", "ad shown interstitial"}));
    EXPECT_EQ(partsActive(), 3);
}

TEST_F(SoundTest, YesQuitsTheApplication) {
    EXPECT_FALSE(engine.quitRequested());
    sound->Yes();
    // Quitting is only a request recorded on the engine, so the test can go on and read it.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SoundTest, MissingPopupPartsAndSourceSkipOnlyTheirSteps) {
    sound->exitanim = nullptr;
    // With part_2 gone, a count of 0 after Exit shows that the other two were still hidden.
    engine.destroyImmediate(*engine.find("part_2"));
    sound->Exit();
    EXPECT_EQ(traced("sound SoundPlayer click"), 1u);
    EXPECT_EQ(partsActive(), 0);
    EXPECT_TRUE(log.contains("Sound: exitanim is missing; step skipped"));

    engine.destroy(*source);
    sound->PlaySound(0);  // no source left: nothing to play, nothing crashes
    EXPECT_EQ(traced("sound SoundPlayer stroke"), 0u);
    // No facade was started and the popup is still missing, yet the two remaining parts become
    // active again.
    sound->No();
    EXPECT_NE(engine.find("part_1"), nullptr);
    EXPECT_NE(engine.find("part_3"), nullptr);
}

}  // namespace
}  // namespace audio::testing
