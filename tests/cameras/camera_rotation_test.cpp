// The end-of-hole circling camera: it looks at the chosen golfer and steps sideways every frame,
// whatever the time scale; without a golfer to look at it only slides.
#include <cmath>
#include <memory>
#include <optional>

#include "CameraFixture.h"
#include "cameras/CameraRotation.h"
#include "common/SetupChoice.h"
#include "platform/core/math/Quaternion.h"

namespace cameras::testing {
namespace {

using platform::Quaternion;
using platform::Vector3;

constexpr Vector3 kCameraStart{0, 3, -10};
constexpr Vector3 kFirstGolfer{0, 0, 0};
constexpr Vector3 kSecondGolfer{12, 0, 4};

class CameraRotationTest : public CameraTest {
  protected:
    ~CameraRotationTest() override { game::GolferChoice::published.reset(); }

    // Publishes a golfer choice of index, as a setup menu leaves it behind for the course scenes:
    // only its plain field is read, so no scene object is needed.
    void chooseGolfer(int index) {
        auto choice = std::make_shared<game::GolferChoice>();
        choice->selectionIndex = index;
        game::GolferChoice::published = choice;
    }

    CameraRotation& makeRig(float speed, int golfers = 2) {
        auto& rotation = camera.addComponent<CameraRotation>();
        rotation.speed = speed;
        if (golfers > 0) rotation.target.push_back(firstGolfer.node());
        if (golfers > 1) rotation.target.push_back(secondGolfer.node());
        return rotation;
    }

    platform::SceneObject& camera = place("camera_obj", kCameraStart);
    platform::SceneObject& firstGolfer = place("varlo", kFirstGolfer);
    platform::SceneObject& secondGolfer = place("denrik", kSecondGolfer);
};

TEST_F(CameraRotationTest, LooksAtTheChosenGolferThenStepsAlongItsNewRightAxis) {
    struct Case {
        int index;
        Vector3 golfer;
    };
    for (Case test : {Case{0, kFirstGolfer}, Case{1, kSecondGolfer}}) {
        SCOPED_TRACE(test.index);
        camera.node().setPosition(kCameraStart);
        camera.node().setRotation(Quaternion::identity());
        chooseGolfer(test.index);
        auto& rotation = makeRig(0.5f);
        runFrames(1);
        const Quaternion looking = Quaternion::lookRotation(test.golfer - kCameraStart);
        EXPECT_EQ(camera.node().rotation(), looking);
        expectNear(camera.node().position(), kCameraStart + looking * Vector3::right() * 0.5f);
        engine.destroy(rotation);
    }
}

// Each step is at right angles to the line of sight, so the horizontal distance d grows as
// d(n)^2 = d(0)^2 + n * speed^2 while the camera goes round the golfer, facing it.
TEST_F(CameraRotationTest, CirclesTheGolferWhileGameTimeIsStopped) {
    chooseGolfer(0);
    makeRig(0.5f);
    engine.clock().setTimeScale(0);
    constexpr int kFrames = 200;
    runFrames(kFrames);

    // The same walk in the ground plane: face the golfer, step half a unit to the right.
    double x = kCameraStart.x;
    double z = kCameraStart.z;
    for (int i = 0; i < kFrames; ++i) {
        const double length = std::hypot(x, z);
        const double forwardX = -x / length;
        const double forwardZ = -z / length;
        x += 0.5 * forwardZ;  // right = cross(up, forward)
        z -= 0.5 * forwardX;
    }
    const Vector3 position = camera.node().position();
    expectNear(position, {static_cast<float>(x), kCameraStart.y, static_cast<float>(z)}, 0.01f);
    EXPECT_NEAR(x * x + z * z, 100.0 + kFrames * 0.25, 0.05);
    // The last step, at right angles to the line of sight, left it asin(0.5 / d) off it.
    EXPECT_NEAR(angleToPoint(camera.node(), kFirstGolfer),
                std::asin(0.5f / Vector3::distance(position, kFirstGolfer)) * platform::radToDeg,
                0.01f);
}

TEST_F(CameraRotationTest, AtSpeedZeroItOnlyKeepsLookingAtTheGolfer) {
    chooseGolfer(1);
    makeRig(0);
    runFrames(1);
    secondGolfer.node().setPosition({-6, 1, 2});
    runFrames(1);
    expectNear(camera.node().position(), kCameraStart);
    EXPECT_NEAR(angleToPoint(camera.node(), {-6, 1, 2}), 0.0f, 0.01f);
}

// Without a golfer to look at the camera keeps its rotation but still slides along its right axis.
TEST_F(CameraRotationTest, WithoutAGolferToLookAtItOnlySlides) {
    struct Case {
        const char* name;
        std::optional<int> index;  // no value: no setup menu was ever published
        int golfers;
    };
    const Case cases[] = {
        {"index 2", 2, 2},
        {"index -1", -1, 2},
        {"second golfer missing from the list", 1, 1},
        {"no setup menu", std::nullopt, 2},
    };
    const Quaternion turned = Quaternion::fromEuler({0, 90, 0});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        game::GolferChoice::published.reset();
        if (test.index) chooseGolfer(*test.index);
        camera.node().setPositionAndRotation(kCameraStart, turned);
        auto& rotation = makeRig(0.5f, test.golfers);
        runFrames(3);
        EXPECT_EQ(camera.node().rotation(), turned);
        expectNear(camera.node().position(), kCameraStart + Vector3{0, 0, -1.5f});
        engine.destroy(rotation);
    }
}

TEST_F(CameraRotationTest, DoesNothingWithoutItsTargetList) {
    chooseGolfer(0);
    makeRig(0.5f, 0);
    runFrames(3);
    expectNear(camera.node().position(), kCameraStart);
    EXPECT_EQ(camera.node().rotation(), Quaternion::identity());
}

TEST_F(CameraRotationTest, AGolferDestroyedUnderItIsSkipped) {
    chooseGolfer(0);
    makeRig(0.5f);
    runFrames(1);
    const Quaternion looking = camera.node().rotation();
    engine.destroyImmediate(firstGolfer);
    runFrames(2);
    EXPECT_EQ(camera.node().rotation(), looking);
}

}  // namespace
}  // namespace cameras::testing
