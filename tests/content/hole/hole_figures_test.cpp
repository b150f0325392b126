// The hole's figures and shapes: the two real golfers at their standing points, whose driver the
// shot's swing trigger sends through the ball; their figures in the cleared window, kept out of
// the world's views; and every mesh of the hole facing the way its normals do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/MeshChecks.h"
#include "content/golfers/GolferAnimator.h"
#include "content/hole/HoleGolfers.h"
#include "gameplay/HoleFixture.h"
#include "platform/animation/AnimationController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/CaseName.h"

namespace {

using gameplay::testing::HoleTest;
using platform::Vector3;

const std::string kDriverHead =
    "Hips/Spine/Chest/ShoulderRight/UpperArmRight/LowerArmRight/HandRight/Club/Driver/Head";

float horizontalDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class HoleFiguresTest : public HoleTest {
  protected:
    platform::SceneObject& golfer(int index) const {
        return index == 0 ? *hole.firstGolfer : *hole.secondGolfer;
    }
    platform::AnimationController& animation(int index) const {
        return *golfer(index).getComponent<platform::AnimationController>();
    }
    Vector3 driverHead(int index) const {
        return golfer(index).node().find(kDriverHead)->position();
    }
    Vector3 ballPlace() const { return hole.ball->node().position(); }
};

class GolferTest : public HoleFiguresTest, public ::testing::WithParamInterface<int> {};

TEST_P(GolferTest, ChosenGolferAddressesTheBallAndSwingsTheDriverThroughIt) {
    const int chosen = GetParam();
    // The stored choice shows the chosen golfer only.
    engine.prefs().setInt("PreferedModel", chosen);
    buildHole(1, chosen);
    openHole();
    const char* names[] = {"varlo", "denrik"};
    ASSERT_EQ(golfer(chosen).name(), names[chosen]);
    EXPECT_TRUE(golfer(chosen).activeSelf());
    EXPECT_FALSE(golfer(1 - chosen).activeSelf());
    EXPECT_EQ(animation(chosen).currentStateName(), content::kIdleState);
    // At address the driver is grounded at the ball.
    EXPECT_LT(horizontalDistance(driverHead(chosen), ballPlace()), 0.05f);

    ASSERT_TRUE(hold("ShotButton", 10));
    EXPECT_TRUE(traced("trigger " + std::string(names[chosen]) + " isgolf"));
    const Vector3 ball = ballPlace();
    bool swinging = false;
    float farthest = 0;
    float closestAfterTheTop = 1e9f;
    for (int frame = 0; frame < 55; ++frame) {
        frames(1);
        swinging = swinging || animation(chosen).currentStateName() == content::kSwingState;
        const float distance = horizontalDistance(driverHead(chosen), ball);
        farthest = std::max(farthest, distance);
        if (farthest > 1.0f) closestAfterTheTop = std::min(closestAfterTheTop, distance);
    }
    EXPECT_TRUE(swinging);
    // Back over the shoulder, then down through the ball before it is launched.
    EXPECT_GT(farthest, 1.0f);
    EXPECT_LT(closestAfterTheTop, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(BothGolfers, GolferTest, ::testing::Values(0, 1),
                         [](const auto& c) { return testsupport::caseName("Golfer", c.param); });

TEST_F(HoleFiguresTest, ClearedWindowHoldsBothFiguresHiddenAndOutOfTheWorldsViews) {
    buildHole();
    const platform::SceneObject* poses[] = {hole.interface.firstGolferPose,
                                            hole.interface.secondGolferPose};
    const platform::Node* window = hole.interface.levelClear->node().find("ClearWindow");
    ASSERT_TRUE(window);
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        const platform::SceneObject& pose = *poses[index];
        EXPECT_EQ(pose.name(), golfer(index).name() + "_LevelClear");
        EXPECT_EQ(&pose,
                  index == 0 ? ball().varlo_LevelClear.get() : ball().denrik_LevelClear.get());
        EXPECT_FALSE(pose.activeSelf());
        EXPECT_EQ(pose.node().parent(), window);
        // A real figure, a hundred-odd canvas units tall, on the interface's layer throughout.
        const platform::Node* head = pose.node().find(kDriverHead);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->object().layer(), content::kInterfaceLayer);
        EXPECT_GT(pose.node().localScale().y, 50.0f);
    }
    std::vector<const platform::Camera*> views{hole.camera->getComponent<platform::Camera>()};
    for (const platform::SceneObject* rig : hole.orbitRigs)
        views.push_back(rig->getComponent<platform::Camera>());
    for (const platform::Camera* view : views)
        EXPECT_EQ(view->cullingMask() & (1u << content::kInterfaceLayer), 0u);
}

TEST_F(HoleFiguresTest, EveryMeshFacesTheWayItsNormalsDo) {
    buildHole();
    int meshes = 0;
    for (platform::SceneObject* object : engine.liveObjects()) {
        auto* renderer = object->getComponent<platform::MeshRenderer>();
        if (!renderer || !renderer->mesh()) continue;
        ++meshes;
        content_checks::expectWellFormed(*renderer->mesh());
    }
    EXPECT_GT(meshes, 10);
}

}  // namespace
