// The rain effect's wind: the zone follows the view (lifted by its radius in a 3D view), changes
// strength and direction at random intervals and plays the wind loop at a volume set by the
// strength; with the wind off the zone is hidden and the loop fades out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "menus/RainFixture.h"
#include "menus/RainScript.h"
#include "platform/core/math/Vector3.h"

namespace menus::testing {
namespace {

// Follows the wind loop from its first fade step to its settled volume, with the random strength
// pinned to one value.
TEST_F(RainTest, AWindOfStrength250PlaysTheWindLoopTowardsAQuarter) {
    auto& rain = makeRain<RainScript>(0.5f);
    // The first two numbers are the lowest and highest strength, and equal ones leave nothing to
    // chance. The third divides the strength to give the volume.
    rain.WindSpeedRange = {250, 250, 500};
    frames(1);
    EXPECT_EQ(wind->windMain(), 250.0f);
    EXPECT_EQ(wind->windTurbulence(), 250.0f);
    EXPECT_TRUE(plays(rain.audioSourceWind));
    EXPECT_FLOAT_EQ(rain.audioSourceWind->TargetVolume, 0.25f);  // 250 / 500 x 0.5
    EXPECT_FLOAT_EQ(volumeOf(rain.audioSourceWind), 0.25f * kFrame);
    const double now = engine.clock().time();
    // The next change is drawn 5 to 30 s ahead. The small margins absorb float rounding.
    EXPECT_GE(rain.nextWindTime, now + 5 - 1e-4);
    EXPECT_LE(rain.nextWindTime, now + 30 + 1e-4);
    // Ten seconds may bring a new gust, but its strength is again 250, so the volume still settles
    // at 0.25.
    frames(600);
    EXPECT_NEAR(volumeOf(rain.audioSourceWind), 0.25f, 1e-3f);
}

TEST_F(RainTest, TheWindZoneSitsARadiusAboveThe3DViewAndGustsWithin30DegreesOfLevel) {
    auto& rain = makeRain<RainScript>(0.5f);
    frames(1);
    const platform::Vector3 view = mainCamera->node().position();
    EXPECT_EQ(wind->node().position(), (view + platform::Vector3{0, 4, 0}))
        << "lifted along its own up axis before its first turn";
    const platform::Vector3 forward = wind->node().forward();
    // The y of a unit forward vector is the sine of its pitch, and the sine of 30 degrees is 0.5.
    EXPECT_LE(std::abs(forward.y), 0.5f + 1e-4f);
    EXPECT_GE(wind->windMain(), 50.0f);
    EXPECT_LE(wind->windMain(), 500.0f);

    // The zone was turned in the first frame, so its up axis is now tilted. Adding the lift to the
    // old place instead of the view would put it about 8 away rather than 4.
    frames(1);
    EXPECT_EQ(wind->node().position(), view + wind->node().up() * 4.0f)
        << "placed afresh each frame, not climbing";

    // The next change comes once the game clock passes nextWindTime.
    const float firstChange = rain.nextWindTime;
    // The change drawn after this moment must again lie at least 5 s ahead.
    while (engine.clock().time() <= firstChange)
        frames(1);
    EXPECT_GT(rain.nextWindTime, firstChange + 5 - 1e-3f);
}

TEST_F(RainTest, InAnOrthographicViewTheWindBlowsSideways) {
    mainCamera->setOrthographic(true);
    auto& rain = makeRain<RainScript>(0.5f);
    int left = 0;
    int right = 0;
    for (int change = 0; change < 20; ++change) {
        // Without this the direction would hold for at least 5 s and the loop would see a single
        // change.
        rain.nextWindTime = 0;  // a change every frame
        frames(1);
        EXPECT_EQ(wind->node().position(), mainCamera->node().position()) << "not lifted";
        const platform::Vector3 forward = wind->node().forward();
        EXPECT_NEAR(std::abs(forward.x), 1.0f, 1e-4f);
        (forward.x > 0 ? right : left) += 1;
    }
    // If both sides are equally likely, twenty changes all to one side happen about twice in a
    // million runs.
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

// A highest strength of 1 or less counts as no wind, just like the switch.
TEST_F(RainTest, WithTheWindOffTheZoneIsHiddenAndTheLoopFadesOut) {
    struct Case {
        const char* name;
        bool enableWind;
        float highest;
    };
    const Case cases[] = {
        {"wind disabled", false, 500},
        {"highest strength 1", true, 1},
        {"highest strength 0.5", true, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The case before left the shared zone hidden.
        wind->object().setActive(true);
        auto& rain = makeRain<RainScript>(0.5f);
        // The loop needs some volume first, or the fade checked below would start from nothing.
        frames(60);
        ASSERT_TRUE(plays(rain.audioSourceWind));
        const float before = volumeOf(rain.audioSourceWind);

        rain.EnableWind = test.enableWind;
        rain.WindSpeedRange.y = test.highest;
        frames(1);
        EXPECT_FALSE(wind->object().activeSelf());
        EXPECT_EQ(rain.audioSourceWind->TargetVolume, 0.0f);
        EXPECT_FLOAT_EQ(volumeOf(rain.audioSourceWind), before * (1 - kFrame));
        engine.destroyImmediate(rain.object());
    }
}

// The wind is off from the first frame, so its loop has never played. Switching it on must both
// show the zone and start the loop.
TEST_F(RainTest, TheWindZoneComesBackWhenTheWindIsOnAgain) {
    auto& rain = makeRain<RainScript>(0.5f);
    rain.EnableWind = false;
    frames(1);
    EXPECT_FALSE(wind->object().activeSelf());
    EXPECT_FALSE(plays(rain.audioSourceWind));
    rain.EnableWind = true;
    frames(1);
    EXPECT_TRUE(wind->object().activeSelf());
    EXPECT_TRUE(plays(rain.audioSourceWind));
}

}  // namespace
}  // namespace menus::testing
