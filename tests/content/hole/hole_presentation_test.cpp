// The hole's sounds and weather: the sound player's synthesised effects by index, and the stored
// weather as the course scene's weather presentation shows it on the hole: its sky, and in rainy
// weather the rain effect switched on with its loops playing, drops landing and splashing, and
// the views it follows.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/HoleFixture.h"
#include "menus/RainScript.h"
#include "menus/WeatherSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "support/CaseName.h"

namespace {

using gameplay::testing::HoleTest;

class HolePresentationTest : public HoleTest {
  protected:
    ~HolePresentationTest() override { RainScript::instance.reset(); }
};

struct EffectCase {
    int index;
    const char* clip;
};

class EffectTest : public HolePresentationTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTest, SoundPlayerPlaysTheSynthesisedEffectOfEachIndex) {
    buildHole();
    frames(1);
    ASSERT_TRUE(Sound::instance);
    ASSERT_EQ(Sound::instance->audioclip.size(), 4u);
    Sound::instance->PlaySound(GetParam().index);
    frames(1);
    EXPECT_TRUE(traced(std::string("sound Sound ") + GetParam().clip));
    const auto& clip = Sound::instance->audioclip[static_cast<size_t>(GetParam().index)];
    EXPECT_TRUE(clip->hasSamples());
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTest,
                         ::testing::Values(EffectCase{0, "stroke"}, EffectCase{1, "cup"},
                                           EffectCase{2, "click"}, EffectCase{3, "cheer"}),
                         [](const auto& c) { return testsupport::caseName(c.param.clip); });

// The stored weather as the course scene's weather presentation applies it to this hole.
struct WeatherCase {
    int stored;
    bool raining;
    const char* sky;
};

class HoleWeatherTest : public HolePresentationTest,
                        public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(HoleWeatherTest, StoredWeatherShowsItsSkyAndRainsOnlyInRainyWeather) {
    const WeatherCase& row = GetParam();
    engine.prefs().setInt("Weather_set", row.stored);
    buildHole();
    ASSERT_TRUE(hole.rain);
    EXPECT_FALSE(hole.rain->activeSelf());
    engine.build([&] {
        engine.createObject("WeatherSelection").addComponent<WeatherSelection>().Raining_obj =
            *hole.rain;
    });
    seconds(3);
    EXPECT_TRUE(traced(std::string("sky ") + row.sky));
    EXPECT_EQ(hole.rain->activeSelf(), row.raining);
    EXPECT_EQ(traced("sound Rain rain_medium"), row.raining);
    EXPECT_EQ(traced("sound Rain wind"), row.raining);
    if (!row.raining) return;

    auto* rain = hole.rain->getComponent<RainScript>();
    ASSERT_TRUE(rain && rain->audioSourceRainCurrent && rain->audioSourceWind);
    EXPECT_TRUE(rain->audioSourceRainCurrent->AudioSource->isPlaying());
    EXPECT_TRUE(rain->audioSourceWind->AudioSource->isPlaying());
    // The drops fall around the chase camera, end on the ground and splash there.
    EXPECT_EQ(rain->Camera.get(), hole.camera->getComponent<platform::Camera>());
    auto* drops = rain->RainFallParticleSystem.get();
    auto* splashes = rain->RainExplosionParticleSystem.get();
    ASSERT_TRUE(drops && splashes);
    EXPECT_GT(drops->particleCount(), 100);
    EXPECT_GT(splashes->particleCount(), 0);
    // Once the ball is in the cup it follows the chosen golfer's orbit camera.
    ASSERT_EQ(rain->camera2.size(), 2u);
    for (size_t index = 0; index < 2; ++index)
        EXPECT_EQ(rain->camera2[index].get(),
                  hole.orbitRigs[index]->getComponent<platform::Camera>());
}

INSTANTIATE_TEST_SUITE_P(Weathers, HoleWeatherTest,
                         ::testing::Values(WeatherCase{0, false, "SunnySky"},
                                           WeatherCase{1, true, "RainySky"},
                                           WeatherCase{2, false, "CloudySky"}),
                         [](const auto& c) { return testsupport::caseName(c.param.sky); });

}  // namespace
