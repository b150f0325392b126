// The chase camera: its reverse swing just beyond and exactly at the backwards-speed threshold, the
// yaw held still at rotationDamping 0 while the camera is carried along, the clamped tilt, highway
// mode and its log lines, and the quiet skip without a ball or a rigid body.
#include <cmath>
#include <string>

#include "MovingBallFixture.h"
#include "cameras/CameraDirection.h"
#include "platform/core/Log.h"
#include "platform/core/math/Quaternion.h"

namespace cameras::testing {
namespace {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

constexpr Vector3 kBallStart{2, 0.5f, 3};
constexpr Vector3 kCameraStart{2, 5.5f, -7};  // 10 behind and 5 above the ball, facing +z

class ChaseCameraTest : public MovingBallTest {
  protected:
    ChaseCameraTest() { CameraDirection::instance.reset(); }
    ~ChaseCameraTest() override { CameraDirection::instance.reset(); }

    // A ball facing yaw degrees, held at a velocity given in its own axes.
    SceneObject& makeBall(float yaw, Vector3 localVelocity) {
        const Quaternion facing = Quaternion::fromEuler({0, yaw, 0});
        SceneObject& ball = placeBall("Golfball", kBallStart, facing * localVelocity);
        ball.node().setRotation(facing);
        return ball;
    }
    CameraDirection& makeChase(SceneObject* ball) {
        auto& chase = camera.addComponent<CameraDirection>();
        if (ball) chase.Golfball = ball->node();
        return chase;
    }

    // Where the chase puts the camera for a heading: distance behind the ball, height above it.
    static Vector3 behind(const SceneObject& ball, float yaw, float distance = 10,
                          float height = 5) {
        const Vector3 at = ball.node().position();
        const float radians = yaw * platform::degToRad;
        return {at.x - distance * std::sin(radians), at.y + height,
                at.z - distance * std::cos(radians)};
    }

    SceneObject& camera = place("Main Camera", kCameraStart);
};

TEST_F(ChaseCameraTest, PublishesItselfAndTakesTheBallsBodyAndOffsetBeforeTheFirstFrame) {
    SceneObject& ball = makeBall(0, {});
    auto& chase = makeChase(&ball);
    runFrames(1);
    EXPECT_EQ(CameraDirection::instance.get(), &chase);
    EXPECT_EQ(chase.playerRigid.get(), ball.getComponent<platform::RigidBody>());
    expectNear(chase.offset, kCameraStart - kBallStart);
    expectNear(chase.campos, ball.node().position() + chase.offset);
}

// One frame of 0.02 s at rotationDamping 3 turns the heading 6% of the way to the wanted yaw:
// 180 x 0.06 = 10.8 degrees when the camera swings round to the front of the ball.
TEST_F(ChaseCameraTest, SwingsRoundOnlyWhenTheBallRollsBackFasterThanTwoThirds) {
    const float twoThirds = 2.0f / 3.0f;
    ASSERT_EQ(-twoThirds * 3, -2.0f) << "the threshold case must hit -2 exactly";
    struct Case {
        const char* name;
        float localZ;
        bool reverseCam;
        float yaw;
    };
    const Case cases[] = {
        {"just faster backwards", std::nextafter(-twoThirds, -1.0f), true, 10.8f},
        {"clearly backwards", -3, true, 10.8f},
        {"exactly at the threshold", -twoThirds, true, 0},
        {"slower backwards", -0.5f, true, 0},
        {"forwards", 5, true, 0},
        {"backwards with reverseCam off", -3, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        camera.node().setPositionAndRotation(kCameraStart, Quaternion::identity());
        SceneObject& ball = makeBall(0, {0.3f, 0, test.localZ});
        auto& chase = makeChase(&ball);
        chase.reverseCam = test.reverseCam;
        runFrames(1);
        expectAngle(camera.node().eulerAngles().y, test.yaw);
        expectNear(camera.node().position(), behind(ball, test.yaw));
        engine.destroyImmediate(ball);
        engine.destroy(chase);
    }
}

TEST_F(ChaseCameraTest, AtRotationDampingZeroTheYawHoldsWhileTheCameraIsCarriedAlong) {
    SceneObject& ball = makeBall(70, {0, 0, 8});
    auto& chase = makeChase(&ball);
    chase.rotationDamping = 0;
    for (int frame = 0; frame < 30; ++frame) {
        runFrames(1);
        expectAngle(camera.node().eulerAngles().y, 0);
        expectNear(camera.node().position(), behind(ball, 0));
    }
    EXPECT_GT(ball.node().position().x, kBallStart.x + 3) << "the ball did travel";

    // Damping 3 again (the ball at rest re-arms it): 6% of the remaining 70 degrees per frame.
    chase.rotationDamping = 3;
    runFrames(1);
    expectAngle(camera.node().eulerAngles().y, 70 * 0.06f);
    runFrames(199);
    expectAngle(camera.node().eulerAngles().y, 70, 0.01f);
    expectNear(camera.node().position(), behind(ball, 70), 0.01f);
}

TEST_F(ChaseCameraTest, LooksAtTheBallWithTheTiltClampedToTenDegrees) {
    struct Case {
        float tiltAngle;
        float heightOffset;
        float roll;
        float pitch;  // looking down from 5 above and 10 behind: atan(5 / 10)
    };
    const float down = std::atan(0.5f) * platform::radToDeg;
    const Case cases[] = {
        {25, 0, 10, down}, {-25, 0, -10, down},
        {4, 0, 4, down},   {0, 0, 0, down},
        {0, 5, 0, 0},      {10, 2.5f, 10, std::atan(0.25f) * platform::radToDeg},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "tilt " << test.tiltAngle << " offset " << test.heightOffset);
        SceneObject& ball = makeBall(0, {});
        auto& chase = makeChase(&ball);
        chase.tiltAngle = test.tiltAngle;
        chase.heightOffset = test.heightOffset;
        runFrames(2);
        const Vector3 angles = camera.node().eulerAngles();
        expectAngle(angles.z, test.roll);
        expectAngle(angles.x, test.pitch);
        expectAngle(angles.y, 0);
        engine.destroyImmediate(ball);
        engine.destroy(chase);
    }
}

TEST_F(ChaseCameraTest, HighwayModePinsXToZeroNeverTurnsAndLogsEveryFrame) {
    const Quaternion start = Quaternion::fromEuler({12, 30, 0});
    camera.node().setRotation(start);
    SceneObject& ball = makeBall(90, {0, 0, 5});  // rolling along +x
    auto& chase = makeChase(&ball);
    chase.highwayCam = true;
    platform::LogCapture log;
    for (int frame = 0; frame < 20; ++frame) {
        runFrames(1);
        const Vector3 position = camera.node().position();
        EXPECT_EQ(position.x, 0.0f);
        EXPECT_NEAR(position.y, ball.node().position().y + 5, kTolerance);
        EXPECT_EQ(camera.node().rotation(), start);
    }
    EXPECT_EQ(log.count("===highway"), 20u);
    EXPECT_EQ(log.count("!highway"), 0u);

    chase.highwayCam = false;
    log.clear();
    runFrames(3);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"!highway", "!highway", "!highway"}));
}

TEST_F(ChaseCameraTest, WithoutABallOrItsBodyTheCameraNeitherMovesNorLogs) {
    platform::LogCapture log;
    auto& chase = makeChase(nullptr);
    runFrames(3);
    EXPECT_EQ(CameraDirection::instance.get(), &chase);
    expectNear(chase.offset, {});
    expectNear(camera.node().position(), kCameraStart);

    // A ball that has no rigid body yet: skipped until one is added, then chased.
    SceneObject& bare = place("Golfball", kBallStart);
    chase.Golfball = bare.node();
    runFrames(3);
    expectNear(camera.node().position(), kCameraStart);
    EXPECT_TRUE(log.lines().empty());
    bare.addComponent<platform::RigidBody>().setUseGravity(false);
    runFrames(1);
    EXPECT_EQ(chase.playerRigid.get(), bare.getComponent<platform::RigidBody>());
    EXPECT_EQ(log.count("!highway"), 1u);

    // The ball destroyed under it: the camera stays where the last chase left it.
    const Vector3 last = camera.node().position();
    engine.destroyImmediate(bare);
    log.clear();
    runFrames(3);
    expectNear(camera.node().position(), last);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ChaseCameraTest, ADisabledChaseCameraLeavesTheCameraWhereItWas) {
    SceneObject& ball = makeBall(0, {0, 0, 5});
    auto& chase = makeChase(&ball);
    runFrames(2);
    const Vector3 last = camera.node().position();
    chase.setEnabled(false);
    runFrames(10);
    expectNear(camera.node().position(), last);
}

}  // namespace
}  // namespace cameras::testing
