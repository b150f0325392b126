// The rain strength: which loop plays, the drop and mist emission rates, the stop at 0.01 or
// less, the cross-fade when the strength changes, and the set-up before the first frame (emitters
// off, private material copies, the main camera as the default view).
#include <gtest/gtest.h>

#include <string>

#include "menus/RainFixture.h"
#include "menus/RainScript.h"
#include "menus/RainScript2D.h"

namespace menus::testing {
namespace {

// Drop emitter: cap 2000 over lifetime 2 s; mist: cap 400 over 4 s.
constexpr float kFullRain = 1000;
constexpr float kFullMist = 100;

// The drop rate grows in line with the strength. The mist rate is zero below 0.5 and grows with
// the square from there on.
TEST_F(RainTest, TheStrengthChoosesTheLoopAndTheEmissionRates) {
    struct Case {
        float strength;
        std::string loop;
        float rainRate;
        float mistRate;
    };
    // The rows sit on the limits: 0.33 already plays medium and 0.67 already plays heavy. For the
    // mist, 0.5 gives 100 * 0.25 = 25 a second and 0.67 gives about 44.9, while 0.4 gives none.
    const Case cases[] = {
        {0.5f, "medium", kFullRain * 0.5f, kFullMist * 0.25f},  // 0.5 is not below the threshold
        {0.4f, "medium", kFullRain * 0.4f, 0},
        {0.2f, "light", kFullRain * 0.2f, 0},
        {0.33f, "medium", kFullRain * 0.33f, 0},
        {0.67f, "heavy", kFullRain * 0.67f, kFullMist * 0.67f * 0.67f},
        {1.0f, "heavy", kFullRain, kFullMist},
        {0.011f, "light", kFullRain * 0.011f, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("strength " + std::to_string(test.strength));
        auto& rain = makeRain<RainScript>(test.strength);
        frames(1);
        EXPECT_EQ(currentLoop(rain), test.loop);
        EXPECT_EQ(rain.audioSourceRainCurrent->TargetVolume, 1.0f);
        // The mist emitter is switched on even in the rows where its rate is 0.
        for (auto* emitter : {rainFall, mist}) {
            EXPECT_TRUE(emitter->isPlaying());
            EXPECT_TRUE(emitter->emission().enabled);
            EXPECT_TRUE(emitter->renderer().enabled);
        }
        EXPECT_FLOAT_EQ(rainFall->emission().rateOverTime, test.rainRate);
        EXPECT_FLOAT_EQ(mist->emission().rateOverTime, test.mistRate);
        // The emitters are shared by the rows, so the old rain must go before the next one is
        // made, or both would drive them.
        engine.destroyImmediate(rain.object());
    }
}

// The limit itself counts as stopped: 0.01 is off here, while 0.011 plays the light loop in the
// test above.
TEST_F(RainTest, AStrengthOfAHundredthOrLessStopsTheRain) {
    for (float strength : {0.005f, 0.01f, 0.0f}) {
        SCOPED_TRACE("strength " + std::to_string(strength));
        auto& rain = makeRain<RainScript>(strength);
        frames(1);
        EXPECT_EQ(currentLoop(rain), "none");
        for (auto* emitter : {rainFall, mist}) {
            EXPECT_FALSE(emitter->isPlaying());
            EXPECT_FALSE(emitter->emission().enabled);
        }
        // Half a second with the emission off must not bring out a single drop.
        frames(30);
        EXPECT_EQ(rainFall->particleCount(), 0);
        engine.destroyImmediate(rain.object());
    }
}

// Each frame moves a loop's volume towards its target by the share of the remaining way given by
// the frame's length in seconds.
TEST_F(RainTest, AChangeOfStrengthFadesTheOldLoopOutAndTheNewOneIn) {
    // Two frame lengths show that the fade goes by time and not by the number of frames.
    for (float frame : {1.0f / 60, 1.0f / 30}) {
        SCOPED_TRACE("frames of " + std::to_string(frame) + " s");
        auto& rain = makeRain<RainScript>(0.2f);
        frames(1, frame);
        ASSERT_EQ(currentLoop(rain), "light");
        EXPECT_FLOAT_EQ(volumeOf(rain.audioSourceRainLight), frame) << "fades in from silence";
        // With the frame above this makes 60, so the light loop has reached about 0.64 at the
        // short frame length and 0.87 at the long one. The fade-out starts from there, not from 1.
        frames(59, frame);
        const float lightBefore = volumeOf(rain.audioSourceRainLight);

        rain.RainIntensity = 0.8f;
        frames(1, frame);
        EXPECT_EQ(currentLoop(rain), "heavy");
        EXPECT_EQ(rain.audioSourceRainLight->TargetVolume, 0.0f);
        // The target is now 0, so one frame takes off volume * frame, while the heavy loop starts
        // from silence in the same frame.
        EXPECT_FLOAT_EQ(volumeOf(rain.audioSourceRainLight), lightBefore * (1 - frame));
        EXPECT_FLOAT_EQ(volumeOf(rain.audioSourceRainHeavy), frame);
        // Going from 0.2 to 0.8 passes over the medium range, but its loop must not start on the
        // way.
        EXPECT_FALSE(plays(rain.audioSourceRainMedium));

        frames(static_cast<int>(4 / frame), frame);  // four seconds: e^-4 of the way left
        EXPECT_LT(volumeOf(rain.audioSourceRainLight), 0.1f);
        EXPECT_GT(volumeOf(rain.audioSourceRainHeavy), 0.9f);
        engine.destroyImmediate(rain.object());
    }
}

TEST_F(RainTest, TheStrengthIsAppliedOnlyWhenItChanges) {
    auto& rain = makeRain<RainScript>(0.5f);
    frames(1);
    // 7 is a marker that no strength used here would give. If the rain wrote its rate each frame,
    // it would be back at 500.
    rainFall->emission().rateOverTime = 7;  // as if something else set it
    frames(5);
    EXPECT_EQ(rainFall->emission().rateOverTime, 7.0f);
    rain.RainIntensity = 0.6f;
    frames(1);
    EXPECT_FLOAT_EQ(rainFall->emission().rateOverTime, kFullRain * 0.6f);
    // 0.5 and 0.6 both lie in the medium range, so the rate changes and the loop doesn't.
    EXPECT_EQ(currentLoop(rain), "medium") << "the same loop goes on";
}

TEST_F(RainTest, AnInactiveEffectDoesNothingUntilItIsActivated) {
    auto& rain = makeRain<RainScript>(0.8f);
    // Switched off before its first frame, the effect hasn't run its set-up, which is why the loop
    // below is still null.
    rain.object().setActive(false);
    frames(10);
    EXPECT_EQ(rain.audioSourceRainHeavy, nullptr);
    EXPECT_TRUE(rainFall->emission().enabled) << "untouched while the effect is inactive";
    rain.object().setActive(true);
    frames(1);
    EXPECT_EQ(currentLoop(rain), "heavy");
}

// Runs the same set-up for both forms. They differ only in the mist's material, which uses soft
// particles in 3D and not in 2D.
TEST_F(RainTest, SetUpSwitchesTheEmittersOffAndCopiesTheirMaterials) {
    struct Case {
        std::string form;
        const char* mistKeyword;
    };
    for (const Case& test : {Case{"3D", "SOFTPARTICLES_ON"}, Case{"2D", "SOFTPARTICLES_OFF"}}) {
        SCOPED_TRACE(test.form);
        // Kept for two reasons: to check that the originals aren't changed, and to put them back
        // before the second form, which would otherwise start from the first form's copies.
        auto shared = rainFall->renderer().material;
        auto sharedMist = mist->renderer().material;
        auto sharedSplash = splashes->renderer().material;
        BaseRainScript* rain = nullptr;
        if (test.form == "3D")
            rain = &makeRain<RainScript>(0);
        else
            rain = &makeRain<RainScript2D>(0);
        frames(1);
        EXPECT_EQ(rain->Camera.get(), mainCamera) << "the main camera by default";
        EXPECT_FALSE(rainFall->emission().enabled);
        EXPECT_FALSE(rainFall->renderer().enabled);
        EXPECT_FALSE(mist->renderer().enabled);
        EXPECT_FALSE(splashes->emission().enabled);
        EXPECT_TRUE(splashes->renderer().enabled) << "the splashes stay drawn";

        EXPECT_EQ(rainFall->renderer().material, rain->rainMaterial);
        EXPECT_NE(rain->rainMaterial, shared);
        EXPECT_EQ(rain->rainMaterial->name(), "RainFallMaterial");
        EXPECT_TRUE(rain->rainMaterial->isKeywordEnabled("SOFTPARTICLES_OFF"));
        EXPECT_TRUE(shared->keywords().empty()) << "the shared material is left alone";
        EXPECT_TRUE(rain->rainExplosionMaterial->isKeywordEnabled("SOFTPARTICLES_OFF"));
        EXPECT_EQ(splashes->renderer().material, rain->rainExplosionMaterial);
        // A single keyword means the opposite one isn't switched on beside it.
        EXPECT_EQ(rain->rainMistMaterial->keywords().size(), 1u);
        EXPECT_TRUE(rain->rainMistMaterial->isKeywordEnabled(test.mistKeyword));
        engine.destroyImmediate(rain->object());
        rainFall->renderer().material = shared;
        mist->renderer().material = sharedMist;
        splashes->renderer().material = sharedSplash;
    }
}

TEST_F(RainTest, MissingEmittersAndClipsSwitchTheirStepsOff) {
    // The references are cleared before the first frame, so the set-up has to cope with the gaps
    // as well as the later steps.
    auto& rain = makeRain<RainScript>(0.8f);
    rain.RainMistParticleSystem = nullptr;
    rain.RainExplosionParticleSystem = nullptr;
    rain.RainSoundHeavy = nullptr;
    rain.WindZone = nullptr;
    frames(10);
    EXPECT_TRUE(rainFall->isPlaying());
    EXPECT_FALSE(plays(rain.audioSourceRainHeavy)) << "no clip, nothing to play";
    // Even without the drop emitter, a strength of 0 must still end the current loop. The emitter
    // itself keeps playing, because nothing refers to it any more.
    rain.RainFallParticleSystem = nullptr;
    rain.RainIntensity = 0.0f;
    frames(1);
    EXPECT_EQ(rain.audioSourceRainCurrent, nullptr);
    EXPECT_TRUE(rainFall->isPlaying()) << "an emitter no longer set is not touched";
}

}  // namespace
}  // namespace menus::testing
