// Slow motion: the time scale and physics step while Space is held, and the climb back to normal
// speed from wherever the time scale stands.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace gameplay::testing {
namespace {

constexpr float kFrame = 1.0f / 60;

class TimeManagerTest : public ::testing::Test {
  protected:
    TimeManagerTest() {
        slowMotion = &engine.createObject("TimeManager").addComponent<TimeManager>();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
    float timeScale() { return engine.clock().timeScale(); }

    platform::Engine engine;
    TimeManager* slowMotion = nullptr;
};

TEST_F(TimeManagerTest, SpaceSlowsTheGameAndItsPhysicsStepWhileHeld) {
    engine.input().setKey(platform::Key::Space, true);
    frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(engine.clock().fixedDeltaTime(), 0.005f);
    frames(30);
    EXPECT_FLOAT_EQ(timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(engine.clock().fixedDeltaTime(), 0.005f);

    // Back to speed at 0.5 a real second: 1 after 1.5 s; the short physics step stays.
    engine.input().setKey(platform::Key::Space, false);
    frames(45);
    EXPECT_NEAR(timeScale(), 0.625f, 1e-4f);
    frames(45);
    EXPECT_NEAR(timeScale(), 1.0f, 1e-4f);
    frames(5);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine.clock().fixedDeltaTime(), 0.005f);
}

struct ReturnCase {
    std::string name;
    float setByOthers;  // a time scale set by other code before the frames run
    float slowdownLength;
    int frames;
    float expected;
};

class TimeManagerReturnTest : public TimeManagerTest,
                              public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(TimeManagerReturnTest, TimeScaleReturnsToNormalSpeed) {
    const ReturnCase& row = GetParam();
    slowMotion->slowdownLength = row.slowdownLength;
    engine.clock().setTimeScale(row.setByOthers);
    frames(row.frames);
    EXPECT_NEAR(timeScale(), row.expected, 1e-4f);
    // The physics step is only touched while Space is held.
    EXPECT_FLOAT_EQ(engine.clock().fixedDeltaTime(), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeManagerReturnTest,
                         ::testing::Values(
                             // A pause climbs back at 1 / slowdownLength per real second...
                             ReturnCase{"PauseHalfWay", 0, 2, 60, 0.5f},
                             // ... and is over within slowdownLength seconds.
                             ReturnCase{"PauseOver", 0, 2, 121, 1.0f},
                             ReturnCase{"ShortReturn", 0, 0.5f, 15, 0.5f},
                             // Too fast is brought down to normal speed in the next frame.
                             ReturnCase{"AboveOne", 3, 2, 1, 1.0f},
                             // A return of no length is immediate rather than a division by zero.
                             ReturnCase{"NoLength", 0, 0, 1, 1.0f}),
                         [](const ::testing::TestParamInfo<ReturnCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace gameplay::testing
