// The sliding camera body: it takes only the ball's z speed, and the scroll wheel changes its
// field of view by one degree per frame.
#include <initializer_list>

#include "MovingBallFixture.h"
#include "cameras/CamControl.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace cameras::testing {
namespace {

using platform::SceneObject;
using platform::Vector3;

constexpr Vector3 kCameraStart{1, 6, -10};

class CamControlTest : public MovingBallTest {
  protected:
    CamControlTest() {
        body.setUseGravity(false);
        view.setFieldOfView(60);
    }

    SceneObject& camera = place("Camera", kCameraStart);
    platform::RigidBody& body = camera.addComponent<platform::RigidBody>();
    platform::Camera& view = camera.addComponent<platform::Camera>();
    CamControl& control = camera.addComponent<CamControl>();
};

TEST_F(CamControlTest, MovesOnlyAlongZAtTheBallsZSpeed) {
    SceneObject& ball = placeBall("Golfball", {0, 0.5f, 0}, {4, 3, 7});
    control.ballobj = ball.node();
    runFrames(1);  // the first frame's physics step ran before the camera took the ball's speed
    expectNear(body.velocity(), {0, 0, 7});
    runFrames(10);
    expectNear(body.velocity(), {0, 0, 7});
    expectNear(camera.node().position(), kCameraStart + Vector3{0, 0, 7 * 10 * kFrame});
}

TEST_F(CamControlTest, ScrollingForwardNarrowsTheViewByADegreePerFrame) {
    struct Case {
        const char* name;
        std::initializer_list<float> scrolls;
        float fieldOfView;
    };
    const Case cases[] = {
        {"forward", {0.1f}, 59},
        {"back", {-0.1f}, 61},
        {"still", {0}, 60},
        {"forward for three frames, whatever the amount", {0.1f, 2, 0.01f}, 57},
        {"forward then back", {1, -1}, 60},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        view.setFieldOfView(60);
        for (float scroll : test.scrolls) {
            engine.input().setAxisOverride("Mouse ScrollWheel", scroll);
            runFrames(1);
        }
        engine.input().clearAxisOverride("Mouse ScrollWheel");
        EXPECT_FLOAT_EQ(view.fieldOfView(), test.fieldOfView);
    }
}

TEST_F(CamControlTest, WithoutABallTheBodyIsLeftAloneAndTheZoomStillWorks) {
    body.setVelocity({0, 0, 2});
    engine.input().setAxisOverride("Mouse ScrollWheel", 1);
    runFrames(5);
    expectNear(body.velocity(), {0, 0, 2});
    EXPECT_FLOAT_EQ(view.fieldOfView(), 55);

    // A ball without a rigid body is skipped the same way.
    control.ballobj = place("Golfball", {}).node();
    runFrames(1);
    expectNear(body.velocity(), {0, 0, 2});
}

}  // namespace
}  // namespace cameras::testing
