// The hole's light under the stored weather: the sun as the scene set it under a clear sky, dimmer
// with faint soft shadows under cloud, dimmer still and shadowless in rain with a haze of the sky's
// horizon colour; a change in the store shows on the next frame, and the clear sky comes back
// exactly as it was.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "content/assets/Skies.h"
#include "content/hole/WeatherLight.h"
#include "gameplay/HoleFixture.h"
#include "menus/MenuFixture.h"
#include "menus/RainScript.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "support/CaseName.h"

namespace {

using gameplay::testing::HoleTest;
using platform::Color;
using platform::Light;
using platform::LightShadows;
using platform::RenderSettings;

// The scene's sun as the course scenes make it.
constexpr float kSunIntensity = 1.1f;

class WeatherLightTest : public HoleTest {
  protected:
    // A sun, and a point light that is not one, made before the hole as the course scene does.
    void buildLitHole(int weather) {
        engine.prefs().setInt("Weather_set", weather);
        engine.build([&] {
            engine.createObject("Lamp").addComponent<Light>().setType(platform::LightType::Point);
            auto& light = engine.createObject("Sun").addComponent<Light>();
            light.setIntensity(kSunIntensity);
            light.setShadows(LightShadows::Hard);
            sun = &light;
        });
        buildHole();
        clearAmbient = RenderSettings::ambientLight();
    }

    Light* sun = nullptr;
    Color clearAmbient;
};

struct WeatherCase {
    int stored;  // "Weather_set"
    // The sun's intensity against the clear sky's, and its shadows' strength.
    float leastShare, mostShare;
    float leastStrength, mostStrength;
    LightShadows shadows;
    bool haze;
    platform::MaterialHandle (*sky)();
};

class StoredWeather : public WeatherLightTest, public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(StoredWeather, SetsTheSunTheSkyLightAndTheHaze) {
    const WeatherCase& row = GetParam();
    buildLitHole(row.stored);
    // The weather presentation puts the weather's sky in place.
    RenderSettings::setSkybox(row.sky());
    frames(2);
    EXPECT_GE(sun->intensity(), kSunIntensity * row.leastShare);
    EXPECT_LE(sun->intensity(), kSunIntensity * row.mostShare);
    EXPECT_GE(sun->shadowStrength(), row.leastStrength);
    EXPECT_LE(sun->shadowStrength(), row.mostStrength);
    EXPECT_EQ(sun->shadows(), row.shadows);
    const platform::FogSettings fog = RenderSettings::fog();
    EXPECT_EQ(fog.enabled, row.haze);
    if (row.haze) {
        EXPECT_EQ(fog.color, RenderSettings::skybox()->getColor(content::kSkyHorizonColor));
        EXPECT_GT(fog.density, 0.0f);
    }
    // Under cloud or rain the sky's light is greyer than the clear sky's and fills in more.
    const Color ambient = RenderSettings::ambientLight();
    if (row.stored == 0) {
        EXPECT_EQ(ambient, clearAmbient);
    } else {
        EXPECT_GT(ambient.r + ambient.g + ambient.b,
                  clearAmbient.r + clearAmbient.g + clearAmbient.b);
    }
}

// Sunny as the scene made it; cloud halves the sun and keeps a trace of soft shadow; rain leaves
// a third of the sun and no shadow.
INSTANTIATE_TEST_SUITE_P(
    Weathers, StoredWeather,
    ::testing::Values(
        WeatherCase{0, 1, 1, 1, 1, LightShadows::Hard, false, content::makeSunnySky},
        WeatherCase{2, 0.45f, 0.65f, 0.2f, 0.5f, LightShadows::Soft, true, content::makeCloudySky},
        WeatherCase{1, 0.25f, 0.4f, 0, 0, LightShadows::Soft, true, content::makeRainySky}),
    [](const auto& c) { return testsupport::caseName("Stored", c.param.stored); });

TEST_F(WeatherLightTest, FollowsTheStoreAndBringsTheClearSkyBackAsItWas) {
    buildLitHole(0);
    frames(2);
    engine.prefs().setInt("Weather_set", 1);
    frames(1);
    EXPECT_EQ(sun->shadowStrength(), 0.0f);
    EXPECT_LT(sun->intensity(), kSunIntensity * 0.5f);
    // Rain for a while does not dim it further: each frame starts from the clear sky.
    frames(30);
    EXPECT_FLOAT_EQ(sun->intensity(), kSunIntensity * content::kRainyLighting.sunShare);
    // An unknown weather leaves the light as it is.
    engine.prefs().setInt("Weather_set", 7);
    frames(1);
    EXPECT_EQ(sun->shadowStrength(), 0.0f);

    engine.prefs().setInt("Weather_set", 0);
    frames(1);
    EXPECT_EQ(sun->intensity(), kSunIntensity);
    EXPECT_EQ(sun->color(), Color::white());
    EXPECT_EQ(sun->shadows(), LightShadows::Hard);
    EXPECT_EQ(sun->shadowStrength(), 1.0f);
    EXPECT_EQ(RenderSettings::ambientLight(), clearAmbient);
    EXPECT_FALSE(RenderSettings::fog().enabled);
}

TEST_F(WeatherLightTest, AHoleWithoutASunStillHazesInRain) {
    engine.prefs().setInt("Weather_set", 1);
    buildHole();
    frames(2);
    EXPECT_TRUE(RenderSettings::fog().enabled);
    EXPECT_EQ(RenderSettings::ambientLight(), content::kRainyLighting.ambient);
}

// The course scenes' own sun, which their holes find.
class CourseSceneLight : public menus::testing::MenuTest {
  protected:
    CourseSceneLight() { engine.scenes().setBuildList(content::buildList()); }
    ~CourseSceneLight() override { RainScript::instance.reset(); }
};

TEST_F(CourseSceneLight, RainTakesTheShadowsOfTheScenesSun) {
    engine.prefs().setInt("HelpWindow", 1);
    engine.prefs().setInt("Weather_set", 1);
    for (const char* scene : {"Mode1", "Mode2"}) {
        enter(scene);
        frames(2);
        platform::SceneObject* found = objectNamed("Sun");
        ASSERT_TRUE(found) << scene;
        const Light& light = *found->getComponent<Light>();
        EXPECT_EQ(light.shadowStrength(), 0.0f) << scene;
        EXPECT_LT(light.intensity(), kSunIntensity * 0.5f) << scene;
    }
}

}  // namespace
