// The mouse-driven orbit rig: pitch clamped to [0, 90] but yaw free, the scroll zoom's share of
// the distance and its limits, the Shift toggle that freezes input while the rig still settles,
// and the eased pivot turn and camera distance.
#include <initializer_list>
#include <string>
#include <vector>

#include "CameraFixture.h"
#include "cameras/CameraOrbit.h"
#include "platform/core/math/Quaternion.h"
#include "platform/input/Input.h"

namespace cameras::testing {
namespace {

using platform::Quaternion;
using platform::Vector3;

// Drives the orbit rig through simulated input and whole engine frames, then compares the wanted
// state held in the component with the pose the nodes have reached. The axis and Shift helpers set
// input, run one frame and take the input away again, so a later frame sees only what a test left
// set. The wanted yaw, pitch and distance change at once on an input frame, while the pivot's
// rotation and the camera's local z lag behind, so tests of the pose run many more frames.
class CameraOrbitTest : public CameraTest {
  protected:
    CameraOrbitTest() {
        camera.node().setLocalPosition({0, 0, -10});
        // Four degrees per axis unit; the expected angles below all rest on this factor.
        orbit.MouseSensitivity = 4;
    }

    // Holds the axis at value for one frame.
    void frameWithAxis(const std::string& axis, float value) {
        engine.input().setAxisOverride(axis, value);
        runFrames(1);
        engine.input().clearAxisOverride(axis);
    }
    void pressShift() {
        engine.input().setKey(platform::Key::LeftShift, true);
        runFrames(1);
        engine.input().setKey(platform::Key::LeftShift, false);
    }

    // Declaration order matters: the camera is placed under the pivot's node and the orbit is
    // added to the camera, so reordering these would use a reference before it is bound.
    platform::SceneObject& pivot = place("Pivot", {0, 1, 0});
    platform::SceneObject& camera = place("Camera", {}, &pivot.node());
    CameraOrbit& orbit = camera.addComponent<CameraOrbit>();
};

TEST_F(CameraOrbitTest, TakesItsOwnNodeAndItsParentBeforeTheFirstFrame) {
    runFrames(1);
    EXPECT_EQ(orbit._XForm_Camera.get(), &camera.node());
    EXPECT_EQ(orbit._XForm_Parent.get(), &pivot.node());
}

TEST_F(CameraOrbitTest, PitchIsClampedToZeroToNinetyAndYawIsNot) {
    struct Step {
        float mouseX;
        float mouseY;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float yaw;
        float pitch;
    };
    // With sensitivity 4, "up then down past 0" goes to 40, then 40 - 60 = -20, which is held at
    // 0. Yaw goes to 400 and back to 360 without wrapping.
    const Case cases[] = {
        {"up past 90", {{0, 30}}, 0, 90},
        {"down past 0", {{0, -5}}, 0, 0},
        {"up then down past 0", {{0, 10}, {0, -15}}, 0, 0},
        {"up in two steps", {{0, 10}, {0, 5}}, 0, 60},
        {"yaw past a whole turn", {{100, 0}, {-10, 0}}, 360, 0},
        {"both at once", {{-2, 2}}, -8, 8},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one rig and the angles accumulate, so each starts from zero. In this
        // field x is the yaw and y the pitch.
        orbit._LocalRotation = {};
        for (Step step : test.steps) {
            engine.input().setAxisOverride("Mouse X", step.mouseX);
            engine.input().setAxisOverride("Mouse Y", step.mouseY);
            runFrames(1);
        }
        engine.input().clearAxisOverride("Mouse X");
        engine.input().clearAxisOverride("Mouse Y");
        EXPECT_FLOAT_EQ(orbit._LocalRotation.x, test.yaw);
        EXPECT_FLOAT_EQ(orbit._LocalRotation.y, test.pitch);
    }
}

TEST_F(CameraOrbitTest, ScrollingTakesAShareOfTheDistanceWithinItsLimits) {
    struct Case {
        const char* name;
        std::initializer_list<float> scrolls;
        float distance;
    };
    // A scroll of 1 takes 60% of the current distance, so repeated steps give 10, 4, 1.6, then the
    // 1.5 limit; backwards they give 16, 25.6, 40.96, 65.5, then 100.
    const Case cases[] = {
        {"one step forward: 10 - 0.1 x 2 x 3", {0.1f}, 9.4f},
        {"one step back", {-0.1f}, 10.6f},
        {"forward then back is not a round trip", {0.1f, -0.1f}, 9.4f + 0.06f * 9.4f},
        {"a large step forward stops at 1.5", {10}, 1.5f},
        {"many steps forward stop at 1.5", {1, 1, 1, 1, 1, 1, 1, 1}, 1.5f},
        {"many steps back stop at 100", {-1, -1, -1, -1, -1, -1}, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        orbit._CameraDistance = 10;
        for (float scroll : test.scrolls)
            frameWithAxis("Mouse ScrollWheel", scroll);
        EXPECT_NEAR(orbit._CameraDistance, test.distance, 1e-5f);
    }
}

TEST_F(CameraOrbitTest, PivotAndCameraEaseTowardsTheWantedRotationAndDistance) {
    camera.node().setLocalPosition({1, 2, -4});
    frameWithAxis("Mouse X", 22.5f);  // a wanted yaw of 90
    const Quaternion wanted = Quaternion::fromEuler({0, 90, 0});
    // Factors dt x OrbitDampening = 0.2 and dt x ScrollDampening = 0.12.
    EXPECT_EQ(pivot.node().rotation(), Quaternion::nlerp(Quaternion::identity(), wanted, 0.2f));
    // The sideways offset of 1 and 2 vanishes in the first frame; only z is eased, from -4 to
    // -4.72.
    expectNear(camera.node().localPosition(), {0, 0, -4 + (-10 + 4) * 0.12f});

    runFrames(200);
    EXPECT_EQ(pivot.node().rotation(), wanted);
    expectNear(camera.node().localPosition(), {0, 0, -10});
    // At the wanted distance exactly, the camera's local position is left alone.
    camera.node().setLocalPosition({3, 0, -10});
    runFrames(1);
    expectNear(camera.node().localPosition(), {3, 0, -10});
}

TEST_F(CameraOrbitTest, ShiftFreezesInputWhileTheRigSettlesAndShiftAgainRestoresIt) {
    frameWithAxis("Mouse X", 10);  // wanted yaw 40
    // Still short of 40, so reaching 40 below proves that the rig kept turning while disabled.
    EXPECT_LT(pivot.node().eulerAngles().y, 39.0f);

    // Input on the frame of the press is already ignored, and so is every axis after it.
    engine.input().setAxisOverride("Mouse X", 10);
    engine.input().setAxisOverride("Mouse ScrollWheel", 0.1f);
    pressShift();
    EXPECT_TRUE(orbit.CameraDisabled);
    runFrames(100);
    EXPECT_FLOAT_EQ(orbit._LocalRotation.x, 40);
    EXPECT_FLOAT_EQ(orbit._CameraDistance, 10);
    expectAngle(pivot.node().eulerAngles().y, 40);

    // The scroll is released first so that re-enabling doesn't zoom; Mouse X stays at 10, so the
    // frame of this second press already adds 40 to the yaw.
    engine.input().clearAxisOverride("Mouse ScrollWheel");
    pressShift();
    EXPECT_FALSE(orbit.CameraDisabled);
    EXPECT_FLOAT_EQ(orbit._LocalRotation.x, 80);
    runFrames(1);
    EXPECT_FLOAT_EQ(orbit._LocalRotation.x, 120);
}

TEST_F(CameraOrbitTest, ACameraWithoutAParentStillZoomsAndNothingBreaks) {
    // Detached before any frame has run, because the rig has not yet looked up its parent.
    camera.node().setParent(nullptr);
    frameWithAxis("Mouse X", 10);
    frameWithAxis("Mouse ScrollWheel", 0.1f);
    runFrames(100);
    EXPECT_FALSE(orbit._XForm_Parent);
    expectNear(camera.node().localPosition(), {0, 0, -9.4f});
}

}  // namespace
}  // namespace cameras::testing
