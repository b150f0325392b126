// The ball's trail: marks every few centimetres along the path of a flying ball, fading where
// they were left, and none from a ball that rolls, lies still, drifts slowly through the air or
// is putted.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/hole/BallTrail.h"
#include "gameplay/HoleFixture.h"

namespace {

using gameplay::testing::HoleTest;
using platform::Vector3;

class BallTrailTest : public HoleTest {
  protected:
    content::BallTrail& trail() { return *hole.trail; }
    platform::ParticleEmitter& marks() { return *trail().marks; }
    // Metres between the ball's bottom and the flat green (its top is at height 0).
    float heightAboveGreen() const {
        return hole.ball->node().position().y - test_support::testHoleLayout().ball.radius;
    }
};

struct ThrowCase {
    const char* name;
    float height;  // of the ball's bottom above the green, metres
    Vector3 velocity;
    bool putter;
    bool marked;
};

class BallThrowTest : public BallTrailTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(BallThrowTest, MarksFollowTheBallOnlyWhileItFlies) {
    const ThrowCase& row = GetParam();
    buildHole();
    openHole();
    ASSERT_TRUE(hole.trail);
    EXPECT_EQ(marks().particleCount(), 0) << "a ball on the tee";
    if (row.putter) {
        SelectShots::instance->is228 = false;
        SelectShots::instance->is13 = true;
    }
    const float radius = test_support::testHoleLayout().ball.radius;
    hole.ball->node().setPosition({0, row.height + radius, -50});
    body().setVelocity(row.velocity);

    // The trail starts where the ball is first seen flying; the path from there on is marked.
    frames(1);
    std::vector<Vector3> path{hole.ball->node().position()};
    for (int frame = 0; frame < 12; ++frame) {
        frames(1);
        path.push_back(hole.ball->node().position());
    }
    if (!row.marked) {
        EXPECT_EQ(marks().particleCount(), 0);
        return;
    }
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += Vector3::distance(path[i - 1], path[i]);
    EXPECT_NEAR(marks().particleCount(), length / trail().spacing, 2);
    // Every mark lies on the stretch flown, the newest the most opaque.
    float newestAlpha = 0;
    for (const platform::Particle& mark : marks().particles()) {
        EXPECT_NEAR(mark.position.x, 0, 1e-3f);
        EXPECT_GE(mark.position.z, path.front().z - 1e-3f);
        EXPECT_LE(mark.position.z, path.back().z + 1e-3f);
        EXPECT_GE(mark.color.a, newestAlpha - 1e-6f) << "oldest first, fading";
        newestAlpha = std::max(newestAlpha, mark.color.a);
    }
    EXPECT_LT(marks().particles().front().color.a, marks().particles().back().color.a);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, BallThrowTest,
    ::testing::Values(ThrowCase{"Flying", 10, {0, 0, 20}, false, true},
                      ThrowCase{"Climbing", 2, {0, 8, 12}, false, true},
                      ThrowCase{"Rolling", 0, {0, 0, 20}, false, false},
                      ThrowCase{"LobbedGently", 10, {0, 1, 0.5f}, false, false},
                      ThrowCase{"PuttedIntoTheAir", 10, {0, 0, 20}, true, false}),
    [](const ::testing::TestParamInfo<ThrowCase>& row) { return row.param.name; });

TEST_F(BallTrailTest, LoftedShotLeavesATrailThatFadesOnceTheBallIsDown) {
    buildHole();
    openHole();
    ASSERT_TRUE(hold("ShotButton", 20));
    int mostMarks = 0;
    float highest = 0;
    bool rested = false;
    for (int frame = 0; frame < 60 * 30 && !rested; ++frame) {
        frames(1);
        if (trail().flying()) {
            EXPECT_GT(heightAboveGreen(), trail().flightHeight - 0.05f) << "frame " << frame;
        }
        mostMarks = std::max(mostMarks, marks().particleCount());
        highest = std::max(highest, heightAboveGreen());
        rested = log.contains("Grounded");
    }
    ASSERT_TRUE(rested);
    EXPECT_GT(highest, 2.0f) << "the shot flew";
    EXPECT_GT(mostMarks, 50);
    // A ball at rest leaves nothing; the last marks are gone within their lifetime.
    seconds(trail().lifetime + 0.1f);
    EXPECT_EQ(marks().particleCount(), 0);
    seconds(1);
    EXPECT_EQ(marks().particleCount(), 0);
}

TEST_F(BallTrailTest, PuttLeavesNoTrail) {
    buildHole();
    openHole();
    for (const char* control : {"ShotActive", "Putter_Active", "YD_13", "Back", "Back"})
        ASSERT_TRUE(hold(control, 1)) << control;
    seconds(6);  // the putter set-up brings the shot controls back
    const Vector3 start = hole.ball->node().position();
    ASSERT_TRUE(hold("ShotButton", 6));
    for (int frame = 0; frame < 60 * 10 && !log.contains("Grounded"); ++frame) {
        frames(1);
        ASSERT_EQ(marks().particleCount(), 0) << "frame " << frame;
    }
    EXPECT_GT(Vector3::distance(start, hole.ball->node().position()), 1.0f) << "the putt rolled";
}

}  // namespace
