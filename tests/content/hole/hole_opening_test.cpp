// The hole's opening shows the way to the green: the main camera looks at the green first, glides
// back with the horizon level, and stands behind the ball, where the chase camera had it, before
// the shot controls appear.
#include <gtest/gtest.h>

#include "gameplay/HoleFixture.h"

namespace {

using platform::Vector3;

class HoleOpeningTest : public gameplay::testing::HoleTest {};

TEST_F(HoleOpeningTest, LooksAtTheGreenThenGlidesBackToTheTee) {
    engine.prefs().setInt("HelpWindow", 1);
    hole = content::buildHoleScene(engine, content::flatPracticeHole());
    frames(1);
    const platform::Node& camera = hole.camera->node();
    const Vector3 flag = hole.flag->node().position();
    const Vector3 ball = hole.ball->node().position();
    // Where the chase camera stands: 10 m behind the ball and 5 m above it.
    const Vector3 behind = ball + (ball - flag).normalized() * 10 + Vector3{0, 5, 0};

    seconds(0.8f);
    EXPECT_LT(Vector3::distance(camera.position(), flag), 60.0f);
    EXPECT_LT(Vector3::angle(camera.forward(), flag - camera.position()), 5.0f);

    for (int frame = 0; frame < static_cast<int>(4.4f / frameLength); ++frame) {
        frames(1);
        ASSERT_NEAR(camera.right().y, 0, 1e-3f) << "frame " << frame;
        // The controls wait for the opening to end.
        ASSERT_FALSE(hole.interface.shotButton->activeSelf()) << "frame " << frame;
    }
    // Back behind the ball, where the chase camera stood, and looking at the ball.
    EXPECT_LT(Vector3::distance(camera.position(), behind), 0.5f);
    EXPECT_LT(Vector3::angle(camera.forward(), ball - camera.position()), 10.0f);
    seconds(1);
    EXPECT_TRUE(hole.interface.shotButton->activeSelf());
    EXPECT_LT(Vector3::distance(camera.position(), behind), 0.5f);
}

}  // namespace
