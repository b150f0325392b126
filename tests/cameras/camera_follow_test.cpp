// The two offset-keeping cameras, CameraFollow (physics step, offset taken at start, a tilt that
// the look replaces) and CamDirection (every frame, offset from the editor): the same move and
// turn, each limited by smoothing x dt, and missing references that skip only their own step.
#include <functional>

#include "CameraFixture.h"
#include "cameras/CamDirection.h"
#include "cameras/CameraFollow.h"
#include "platform/core/math/Quaternion.h"

namespace cameras::testing {
namespace {

using platform::Node;
using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

constexpr Vector3 kCameraStart{0, 4, -8};
constexpr Vector3 kTargetStart{0, 0, 0};

struct References {
    Ref<Node> target;
    Ref<SceneObject> towards;
    float smoothing = 5;
};

// Adds one kind of offset camera to the camera object, keeping the camera where it stands.
struct Kind {
    const char* name;
    std::function<void(SceneObject& camera, const References&)> add;
};

const Kind kKinds[] = {
    {"CameraFollow",
     [](SceneObject& camera, const References& references) {
         auto& follow = camera.addComponent<CameraFollow>();
         follow.target = references.target;
         follow.towardstaget = references.towards;
         follow.smoothing = references.smoothing;
         follow.tiltAngle = 25;  // replaced by the look: the camera ends level
     }},
    {"CamDirection",
     [](SceneObject& camera, const References& references) {
         auto& direction = camera.addComponent<CamDirection>();
         direction.target = references.target;
         direction.towardstaget = references.towards;
         direction.smoothing = references.smoothing;
         direction.offset = kCameraStart - kTargetStart;
     }},
};

class OffsetCameraTest : public CameraTest {
  protected:
    SceneObject& camera = place("Camera", kCameraStart);
    SceneObject& target = place("Golfball", kTargetStart);
    SceneObject& flag = place("Flag", kCameraStart + Vector3{10, 0, 0});  // right of the camera
};

TEST_F(OffsetCameraTest, FollowsTheTargetBySmoothingTimesDtOfTheWay) {
    struct Case {
        float smoothing;
        float share;  // of the target's move covered in one step
    };
    for (const Kind& kind : kKinds) {
        for (Case test : {Case{5, 0.1f}, Case{50, 1}, Case{500, 1}}) {
            SCOPED_TRACE(::testing::Message() << kind.name << " smoothing " << test.smoothing);
            target.node().setPosition(kTargetStart);
            SceneObject& host = place("Host", kCameraStart);
            kind.add(host, {target.node(), flag, test.smoothing});
            runFrames(1);
            expectNear(host.node().position(), kCameraStart);

            const Vector3 move{6, 0, 3};
            target.node().setPosition(kTargetStart + move);
            runFrames(1);
            expectNear(host.node().position(), kCameraStart + move * test.share);
            engine.destroyImmediate(host);
        }
    }
}

TEST_F(OffsetCameraTest, TurnsTowardsItsObjectBySmoothingTimesDtRadiansAndEndsLevel) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SceneObject& host = place("Host", kCameraStart);
        kind.add(host, {target.node(), flag, 5});
        runFrames(1);
        // One step of 5 x 0.02 = 0.1 radian from straight ahead towards the flag on the right.
        const Vector3 angles = host.node().eulerAngles();
        expectAngle(angles.y, 0.1f * platform::radToDeg);
        expectAngle(angles.x, 0);
        expectAngle(angles.z, 0);

        runFrames(20);
        EXPECT_NEAR(angleToPoint(host.node(), flag.node().position()), 0.0f, 0.01f);
        expectAngle(host.node().eulerAngles().z, 0);
        engine.destroyImmediate(host);
    }
}

TEST_F(OffsetCameraTest, AMissingReferenceSkipsOnlyItsOwnStep) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SceneObject& ball = place("Ball", kTargetStart);
        SceneObject& pin = place("Pin", kCameraStart + Vector3{10, 0, 0});
        // No target: the camera stays put but still turns towards the pin.
        SceneObject& turning = place("Turning", kCameraStart);
        kind.add(turning, {nullptr, pin, 5});
        // No object to face: the camera follows the ball but keeps its heading.
        SceneObject& following = place("Following", kCameraStart);
        kind.add(following, {ball.node(), nullptr, 50});
        runFrames(1);
        ball.node().setPosition({0, 0, 5});
        runFrames(1);

        expectNear(turning.node().position(), kCameraStart);
        expectAngle(turning.node().eulerAngles().y, 0.2f * platform::radToDeg);
        expectNear(following.node().position(), kCameraStart + Vector3{0, 0, 5});
        expectNear(following.node().forward(), Vector3::forward());

        // A reference whose object is destroyed afterwards reads as missing too.
        engine.destroyImmediate(ball);
        engine.destroyImmediate(pin);
        runFrames(1);
        expectNear(following.node().position(), kCameraStart + Vector3{0, 0, 5});
        expectAngle(turning.node().eulerAngles().y, 0.2f * platform::radToDeg);
        engine.destroyImmediate(turning);
        engine.destroyImmediate(following);
    }
}

TEST_F(OffsetCameraTest, CameraFollowPublishesItselfAndKeepsTheOffsetItStartedWith) {
    CameraFollow::instance.reset();
    kKinds[0].add(camera, {target.node(), flag, 50});
    target.node().setPosition({1, 0, 1});  // moves before the first frame: the offset is taken then
    runFrames(1);
    EXPECT_EQ(CameraFollow::instance.get(), camera.getComponent<CameraFollow>());
    expectNear(CameraFollow::instance->offset, kCameraStart - Vector3{1, 0, 1});
    target.node().setPosition({-3, 2, 7});
    runFrames(1);
    expectNear(camera.node().position(), Vector3{-3, 2, 7} + kCameraStart - Vector3{1, 0, 1});
    CameraFollow::instance.reset();
}

}  // namespace
}  // namespace cameras::testing
