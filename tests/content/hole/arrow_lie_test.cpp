// The aim arrow on sloped ground: on every lie (level, up or down the line, across it, or both)
// every vertex of the drawn arrow stands above the ground beneath it, and the arrow still takes a
// press and a drag where the player sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SlopedLayout.h"
#include "gameplay/HoleFixture.h"
#include "gameplay/Rotateclub.h"
#include "platform/core/math/MathUtil.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

using platform::Vector3;

struct LieCase {
    const char* name;
    float rise;      // metres of height per metre along the line to the flag
    float sideRise;  // per metre to the line's right
};

class ArrowLieTest : public gameplay::testing::HoleTest,
                     public ::testing::WithParamInterface<LieCase> {
  protected:
    // A plane of grass tilted as the case says, the tee in its middle and the flag level with the
    // tee 100 m away at a yaw of 60 degrees (an aim band of 12 to 120), so that the arrow's own
    // pitch (towards the flag) is level.
    void buildOnSlope(const LieCase& lie) {
        const float yaw = 60 * platform::degToRad;
        const Vector3 along{std::sin(yaw), 0, std::cos(yaw)};
        const Vector3 right{std::cos(yaw), 0, -std::sin(yaw)};
        ground = [=](float x, float z) {
            const Vector3 point{x, 0, z};
            return lie.rise * Vector3::dot(point, along) +
                   lie.sideRise * Vector3::dot(point, right);
        };
        const content::HoleLayout layout = content::testing::slopedLayout(
            ground, {-40, 0, -40}, 41, 41, content::SurfaceKind::Fairway, {0, 0, 0}, along * 100);
        engine.prefs().setInt("HelpWindow", 1);
        hole = content::buildHoleScene(engine, layout);
        openHole();
    }

    // The drawn arrow's vertices in world space.
    std::vector<Vector3> arrowVertices() {
        std::vector<Vector3> points;
        platform::SceneObject* shape = engine.find("ArrowShape");
        if (!shape) return points;
        auto* renderer = shape->getComponent<platform::MeshRenderer>();
        if (!renderer || !renderer->mesh()) return points;
        for (const Vector3& vertex : renderer->mesh()->vertices)
            points.push_back(shape->node().transformPoint(vertex));
        return points;
    }

    std::function<float(float, float)> ground;
};

TEST_P(ArrowLieTest, ArrowLiesWholeAboveTheGroundAndCanBeDragged) {
    buildOnSlope(GetParam());
    ASSERT_TRUE(hole.arrow->activeSelf());
    const std::vector<Vector3> vertices = arrowVertices();
    ASSERT_GE(vertices.size(), 4u);
    for (const Vector3& vertex : vertices) {
        const float above = vertex.y - ground(vertex.x, vertex.z);
        EXPECT_GT(above, 0.005f) << "vertex at " << vertex.x << ", " << vertex.z;
        // On the ground, not floating over it.
        EXPECT_LT(above, 0.15f) << "vertex at " << vertex.x << ", " << vertex.z;
    }

    // A press where the arrow is seen reaches it, and a sideways drag turns it.
    const float yaw = hole.arrow->node().eulerAngles().y;
    ASSERT_TRUE(press("Arrow"));
    frames(1);
    EXPECT_TRUE(log.contains("Downnnnn"));
    engine.input().setAxisOverride("Mouse X", -1);
    frames(5);
    engine.input().clearAxisOverride("Mouse X");
    release();
    frames(1);
    EXPECT_GT(platform::deltaAngle(yaw, hole.arrow->node().eulerAngles().y), 1.0f);

    // Turned, it still lies above the ground.
    for (const Vector3& vertex : arrowVertices())
        EXPECT_GT(vertex.y - ground(vertex.x, vertex.z), 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Lies, ArrowLieTest,
                         ::testing::Values(LieCase{"Level", 0, 0}, LieCase{"Uphill", 0.3f, 0},
                                           LieCase{"Downhill", -0.3f, 0},
                                           LieCase{"RisingToTheRight", 0, 0.3f},
                                           LieCase{"RisingToTheLeft", 0, -0.3f},
                                           LieCase{"UphillAndAcross", 0.25f, 0.2f}),
                         [](const ::testing::TestParamInfo<LieCase>& param) {
                             return param.param.name;
                         });

}  // namespace
