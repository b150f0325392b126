// The game's stress checks on a course hole: a ball at rest on the ground passes; a ball inside
// the ground, beyond the world, at a point that is not finite, or with fewer than no shots left
// is a fault of one line; so is a shot spent after the cup or while the continue offer is open.
#include "content/stress/StressChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "content/courses/Courses.h"
#include "gameplay/HoleFixture.h"
#include "platform/physics/RigidBody.h"

namespace {

using gameplay::testing::HoleTest;

class StressChecksTest : public HoleTest {};

TEST_F(StressChecksTest, FindsABallInsideTheGroundOrOutOfTheWorld) {
    const content::DesignedHole designed = content::designCourseHole(1, 0);
    hole = test_support::buildTestHole(engine, designed.layout);
    frames(2);
    ASSERT_TRUE(BallControl::instance);
    platform::SceneObject& ball = *hole.ball;
    const platform::Vector3 tee = ball.node().position();
    const float ground = designed.layout.terrain->heightAt(tee.x, tee.z);
    EXPECT_EQ(content::checkBall(engine), "");

    struct Case {
        const char* name;
        std::function<void()> change;
        std::string fault;  // the start of the line
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"resting a little way into the ground",
         [&] {
             ball.node().setPosition({tee.x, ground - 0.03f, tee.z});
         },
         ""},
        {"in the air",
         [&] {
             ball.node().setPosition({tee.x, ground + 30, tee.z});
         },
         ""},
        {"under the ground",
         [&] {
             ball.node().setPosition({tee.x, ground - 0.41f, tee.z});
         },
         "ball Golfball is 0.41"},
        {"beyond the world",
         [&] {
             ball.node().setPosition({1e5f, ground, 1e5f});
         },
         "ball Golfball has left the world: nothing under it at "},
        {"not a finite point",
         [&] {
             ball.node().setPosition({tee.x, nan, tee.z});
         },
         "ball Golfball is at "},
        {"fewer than no shots left", [&] { BallControl::instance->int_Shot = -1; },
         "ball Golfball has -1 shots left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ball.node().setPosition(tee);
        BallControl::instance->int_Shot = 7;
        c.change();
        const std::string fault = content::checkBall(engine);
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << fault;
        }
    }
}

}  // namespace

TEST_F(StressChecksTest, NoShotIsSpentWhenNoneMayBePlayed) {
    buildHole();
    frames(2);
    ASSERT_TRUE(BallControl::instance);
    BallControl& ball = *BallControl::instance;
    struct Case {
        const char* name;
        bool* closedBy;  // the flag that closes the hole's shots, if any
        std::string fault;
    };
    const Case cases[] = {
        {"an open hole", nullptr, ""},
        {"after the cup", &ball.isLevelclear,
         "a shot was played after the ball was in the cup (shots left 7 to 6)"},
        {"during the continue offer", &ball.isvideo,
         "a shot was played while the continue offer was open (shots left 7 to 6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content::ShotRules rules;
        ball.int_Shot = 7;
        ball.isLevelclear = false;
        ball.isvideo = false;
        if (c.closedBy) *c.closedBy = true;
        EXPECT_EQ(rules(engine), "");
        EXPECT_EQ(rules(engine), "");
        ball.int_Shot = 6;
        EXPECT_EQ(rules(engine), c.fault);
    }
}
