// Where the 3D rain goes: above and ahead of the view, turned with the main camera's yaw, the mist
// just above the main camera; after the cup the view is the chosen golfer's end-of-hole camera,
// and with no such camera the rain keeps its place. With FollowCamera clear both emitters stay
// where they are and emit from boxes. Live drops travel with the view, and the mist with the main
// camera, but not with their turns.
#include <gtest/gtest.h>

#include <string>

#include "menus/RainFixture.h"
#include "menus/RainScript.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace menus::testing {
namespace {

using platform::Vector3;

class RainPlacementTest : public RainTest {
  protected:
    // Where the rain emitter goes for a view: lifted and set back along its own axes, which
    // carry the main camera's yaw (30 degrees) from the frame before.
    static Vector3 rainAbove(const Vector3& view) {
        return view + platform::Quaternion::fromEuler({0, 30, 0}) * Vector3{0, 25, -7};
    }
    Vector3 mainView() const { return mainCamera->node().position(); }
};

TEST_F(RainPlacementTest, TheRainFollowsTheViewChosenForTheMomentOfTheHole) {
    struct Case {
        const char* name;
        bool cleared;
        int golfer;
        int view;  // -1 the main camera, 0 or 1 the golfer's camera
    };
    const Case cases[] = {
        {"during the hole", false, 1, -1},
        {"after the cup, first golfer", true, 0, 0},
        {"after the cup, second golfer", true, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& rain = makeRain<RainScript>(0.5f);
        frames(2);  // the first frame turns the emitter; the second places it along its axes
        ball->isLevelclear = test.cleared;
        golfers->selectionIndex = test.golfer;
        frames(1);
        const Vector3 view =
            test.view < 0 ? mainView() : golferCameras[test.view]->node().position();
        EXPECT_EQ(rainFall->node().position(), rainAbove(view));
        EXPECT_EQ(rainFall->shape().type, platform::ParticleShapeType::ConeVolume);
        EXPECT_NEAR(rainFall->node().eulerAngles().y, 30.0f, 1e-3f);
        EXPECT_NEAR(rainFall->node().eulerAngles().x, 0.0f, 1e-3f);
        // The mist and the yaw stay with the hole's main camera.
        EXPECT_EQ(mist->node().position(), (mainView() + Vector3{0, 3, 0}));
        EXPECT_EQ(mist->shape().type, platform::ParticleShapeType::Hemisphere);
        EXPECT_EQ(wind->node().position(), view + wind->node().up() * wind->radius());
        engine.destroyImmediate(rain.object());
    }
}

TEST_F(RainPlacementTest, LiveDropsTravelWithTheViewAndTheMistWithTheMainCamera) {
    auto& rain = makeRain<RainScript>(0.5f);
    for (platform::ParticleEmitter* emitter : {rainFall, mist})
        emitter->setSimulationSpace(platform::SimulationSpace::World);
    frames(2);
    // One still drop and one still patch of mist, emitted by hand, to follow.
    rainFall->emission().enabled = false;
    mist->emission().enabled = false;
    rainFall->clear();
    mist->clear();
    const platform::EmitParams still{.position = Vector3{1, 2, 3}, .velocity = Vector3{}};
    rainFall->emit(still);
    mist->emit(still);
    auto dropAt = [&] { return rainFall->particles()[0].position; };
    auto mistAt = [&] { return mist->particles()[0].position; };

    // A move and a turn of the main camera: its move only.
    mainCamera->node().setPosition(mainView() + Vector3{2, 1, 0});
    mainCamera->node().setEulerAngles({10, 120, 0});
    frames(1);
    EXPECT_EQ(dropAt(), (Vector3{3, 3, 3}));
    EXPECT_EQ(mistAt(), (Vector3{3, 3, 3}));

    // After the cup the view is cut to the golfer's camera: the drops go there, the mist stays
    // with the main camera.
    const Vector3 cut = golferCameras[0]->node().position() - mainView();
    ball->isLevelclear = true;
    golfers->selectionIndex = 0;
    frames(1);
    EXPECT_EQ(dropAt(), (Vector3{3, 3, 3} + cut));
    EXPECT_EQ(mistAt(), (Vector3{3, 3, 3}));
    (void)rain;
}

TEST_F(RainPlacementTest, WithNoEndOfHoleCameraTheRainKeepsItsPlace) {
    struct Case {
        const char* name;
        int golfer;
        int cameras;  // entries of camera2 left
    };
    const Case cases[] = {
        {"a golfer index of neither golfer", 2, 2},
        {"a negative golfer index", -1, 2},
        {"the second golfer's camera missing from the list", 1, 1},
        {"an empty list", 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& rain = makeRain<RainScript>(0.5f);
        rain.camera2.resize(static_cast<size_t>(test.cameras));
        frames(2);
        const Vector3 before = rainFall->node().position();
        const Vector3 windBefore = wind->node().position();
        ball->isLevelclear = true;
        golfers->selectionIndex = test.golfer;
        frames(10);
        EXPECT_EQ(rainFall->node().position(), before);
        EXPECT_EQ(wind->node().position(), windBefore) << "no climb by its radius either";
        EXPECT_EQ(mist->node().position(), (mainView() + Vector3{0, 3, 0}));
        engine.destroyImmediate(rain.object());
    }
    EXPECT_TRUE(log.contains("RainScript: camera2 is missing; step skipped"));
}

TEST_F(RainPlacementTest, ADestroyedGolferCameraSkipsThePlacement) {
    auto& rain = makeRain<RainScript>(0.5f);
    frames(2);
    const Vector3 before = rainFall->node().position();
    engine.destroyImmediate(golferCameras[0]->object());
    ball->isLevelclear = true;
    golfers->selectionIndex = 0;
    frames(3);
    EXPECT_EQ(rainFall->node().position(), before);
    (void)rain;
}

TEST_F(RainPlacementTest, WithoutFollowingTheViewBothEmittersEmitFromBoxesWhereTheyStand) {
    auto& rain = makeRain<RainScript>(0.5f);
    rain.FollowCamera = false;
    rainFall->node().setPosition({3, 40, 8});
    frames(3);
    EXPECT_EQ(rainFall->node().position(), (Vector3{3, 40, 8}));
    EXPECT_EQ(rainFall->shape().type, platform::ParticleShapeType::Box);
    EXPECT_EQ(mist->shape().type, platform::ParticleShapeType::Box);
    EXPECT_EQ(mist->node().position(), (Vector3{3, 40 + 3 - 25, 8}));
    const Vector3 windPlace = wind->node().position();
    frames(3);
    EXPECT_EQ(wind->node().position(), windPlace) << "a zone that does not follow stays put";
}

TEST_F(RainPlacementTest, TheRainScriptPublishesItselfAndNeedsTheRainEmitterToPlace) {
    auto& rain = makeRain<RainScript>(0.5f);
    rain.RainFallParticleSystem = nullptr;
    frames(2);
    EXPECT_EQ(RainScript::instance.get(), &rain);
    EXPECT_EQ(mist->node().position(), Vector3{}) << "no placement without the drops";
}

}  // namespace
}  // namespace menus::testing
