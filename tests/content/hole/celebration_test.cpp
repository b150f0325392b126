// The celebration after the cup, on a hillside with a tree beside the golfer: through the eight
// seconds until the cleared window, the circling camera keeps the horizon level, stands clear of
// the ground and the tree, frames the golfer whole from feet to raised hands, and the shot
// controls stay hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SlopedLayout.h"
#include "cameras/CameraRotation.h"
#include "gameplay/HoleFixture.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/Camera.h"

namespace {

using platform::Vector3;

// A hillside rising 0.35 m a metre towards +x; the cup 40 m up the line from the tee.
float hillside(float x, float /*z*/) {
    return 0.35f * x;
}

class CelebrationTest : public gameplay::testing::HoleTest {
  protected:
    void buildHillside() {
        const content::HoleLayout layout = content::testing::slopedLayout(
            hillside, {-40, 0, -20}, 41, 61, content::SurfaceKind::Green, {0, 0, 0}, {0, 0, 40});
        engine.prefs().setInt("HelpWindow", 1);
        hole = content::buildHoleScene(engine, layout);
        openHole();
    }
};

TEST_F(CelebrationTest, CameraCirclesLevelClearAndFramesTheWholeGolfer) {
    buildHillside();
    const Vector3 cup = engine.find("Cup")->node().position();
    // Two trees' crowns on the circle the rig would go round, 50 degrees either side of where it
    // starts (the cup puts the ball at the golfer's place; the golfer stays where it stood).
    const Vector3 golfer = hole.firstGolfer->node().position();
    Vector3 start = hole.orbitRigs[0]->node().position() - golfer;
    start.y = 0;
    start = start.normalized();
    std::vector<ClearSphere> trees;
    for (float degrees : {50.0f, -50.0f}) {
        const Vector3 bearing = platform::Quaternion::fromEuler({0, degrees, 0}) * start;
        const Vector3 at = golfer + bearing * 5.5f;
        trees.push_back({{at.x, hillside(at.x, at.z) + 2.0f, at.z}, 1.5f});
    }
    content::keepCirclingCamerasClear(hole, trees);

    // The ball drops into the cup.
    body().setVelocity(Vector3::zero());
    hole.ball->node().setPosition(cup + Vector3{0, 0.05f, 0});
    ASSERT_TRUE(runUntilLogged("cup", 30));
    platform::SceneObject* rig = hole.orbitRigs[0];
    ASSERT_TRUE(rig->activeSelf());
    auto* view = rig->getComponent<platform::Camera>();
    ASSERT_TRUE(view);

    const int framesToWindow = static_cast<int>(7.8f / frameLength);
    float turned = 0;
    Vector3 lastBearing;
    for (int frame = 0; frame < framesToWindow; ++frame) {
        frames(1);
        const platform::Node& camera = rig->node();
        const Vector3 at = camera.position();
        const Vector3 feet = hole.firstGolfer->node().position();
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Level: the camera's right axis lies in the horizontal plane.
        ASSERT_NEAR(camera.right().y, 0, 1e-3f);
        // Clear of the ground under it and of the tree.
        ASSERT_GT(at.y - hillside(at.x, at.z), 1.0f);
        for (const ClearSphere& tree : trees) {
            ASSERT_GT(Vector3::distance(at, tree.centre), tree.radius);
        }
        // The golfer from the feet to the raised hands (2.2 m) in view, with a margin.
        for (float height : {0.0f, 2.2f}) {
            const Vector3 seen = view->worldToViewportPoint(feet + Vector3{0, height, 0});
            ASSERT_GT(seen.z, 0);
            ASSERT_GT(seen.y, 0.05f);
            ASSERT_LT(seen.y, 0.95f);
            ASSERT_GT(seen.x, 0.2f);
            ASSERT_LT(seen.x, 0.8f);
        }
        // No shot can be played meanwhile.
        ASSERT_FALSE(hole.interface.shotButton->activeSelf());
        ASSERT_FALSE(hole.interface.clubButton->activeSelf());
        ASSERT_FALSE(hole.interface.powerBar->activeSelf());
        Vector3 bearing = at - feet;
        bearing.y = 0;
        if (frame > 0) turned += Vector3::angle(lastBearing, bearing);
        lastBearing = bearing;
    }
    // It goes on circling.
    EXPECT_GT(turned, 45.0f);
}

}  // namespace
