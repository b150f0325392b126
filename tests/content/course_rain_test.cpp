// The rain of a course scene: one rain effect, the one the hole builds, switched by the weather
// presentation; it follows that hole's cameras, and the next hole (the scene loaded again) brings
// its own in its place.
#include <gtest/gtest.h>

#include <vector>

#include "content/BuildList.h"
#include "menus/MenuFixture.h"
#include "menus/RainScript.h"
#include "platform/core/TextFormat.h"
#include "platform/render/Camera.h"

namespace {

using menus::testing::MenuTest;
using platform::Vector3;

struct RainCase {
    const char* scene;
    int weather;  // stored under "Weather_set"
    bool raining;
};

class CourseRain : public MenuTest, public ::testing::WithParamInterface<RainCase> {
  protected:
    CourseRain() {
        RainScript::instance.reset();
        engine.scenes().setBuildList(content::buildList());
    }
    ~CourseRain() override { RainScript::instance.reset(); }

    // The one rain effect of the scene, active or not; null (and a failure) if there are more.
    RainScript* onlyRain() {
        const std::vector<RainScript*> rains = engine.findComponents<RainScript>(true);
        EXPECT_EQ(rains.size(), 1u);
        return rains.size() == 1 ? rains.front() : nullptr;
    }

    // The rain belongs to the hole that BallControl::instance plays: it follows the hole's main
    // camera (drops high above it, mist just above it) and switches with the stored weather.
    void expectTheHolesRain(const RainCase& row) {
        RainScript* rain = onlyRain();
        ASSERT_TRUE(rain);
        EXPECT_EQ(rain->object().activeSelf(), row.raining);
        EXPECT_EQ(engine.findComponents<RainScript>().size(), row.raining ? 1u : 0u);
        ASSERT_TRUE(BallControl::instance);
        auto* camera = BallControl::instance->camera_obj.get();
        ASSERT_TRUE(camera);
        EXPECT_EQ(rain->Camera.get(), camera->getComponent<platform::Camera>());
        if (!row.raining) return;
        const Vector3 view = camera->node().position();
        auto* drops = rain->RainFallParticleSystem.get();
        auto* mist = rain->RainMistParticleSystem.get();
        ASSERT_TRUE(drops && mist);
        EXPECT_NEAR(drops->node().position().y, view.y + rain->RainHeight, 0.5f);
        EXPECT_LT(
            Vector3::distance(mist->node().position(), view + Vector3{0, rain->RainMistHeight, 0}),
            0.5f)
            << platform::toText(mist->node().position());
    }
};

TEST_P(CourseRain, OneRainEffectFollowsTheHoleAndTheNextHoleBringsItsOwn) {
    const RainCase& row = GetParam();
    engine.prefs().setInt("nextsceneload", 0);
    engine.prefs().setInt("Weather_set", row.weather);
    enter(row.scene);
    frames(30);
    ASSERT_TRUE(log.contains("Scene0"));
    expectTheHolesRain(row);
    const platform::Camera* firstHoleView =
        BallControl::instance->camera_obj->getComponent<platform::Camera>();

    BallControl::instance->Next();
    frames(30);
    ASSERT_TRUE(log.contains("Scene1"));
    ASSERT_NE(BallControl::instance->camera_obj->getComponent<platform::Camera>(), firstHoleView);
    expectTheHolesRain(row);
}

INSTANTIATE_TEST_SUITE_P(Weathers, CourseRain,
                         ::testing::Values(RainCase{"Mode2", 1, true}, RainCase{"Mode1", 0, false},
                                           RainCase{"Mode1", 2, false}),
                         [](const ::testing::TestParamInfo<RainCase>& row) {
                             return std::string(row.param.scene) + "_" +
                                    std::to_string(row.param.weather);
                         });

}  // namespace
