// Cameras: rays through screen points, round trips between world, screen and viewport points
// (perspective and orthographic, full screen and part of it), agreement with the projection
// matrix the renderer draws with, and which camera is the main one.
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/TextFormat.h"

namespace platform {
namespace {

// Compares each axis on its own, so the tolerance holds per component and not for the distance
// between the points. EXPECT lets the calling loop go on after a miss.
void expectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << toText(actual) << " vs " << toText(expected);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << toText(actual) << " vs " << toText(expected);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << toText(actual) << " vs " << toText(expected);
}

// Each test runs on a 1280 x 720 screen and puts it back.
class CameraTest : public ::testing::Test {
  protected:
    // The screen size is static and outlives the fixture. The round-trip test ends at 1024 x 768;
    // left so, {640, 360} would no longer be the centre in whichever test ran next.
    void TearDown() override { Screen::setSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
    // Each call adds an object to the same engine, so cameras from earlier loop turns stay alive
    // beside the new one. None is tagged here; a test that needs a main camera sets the tag
    // itself.
    Camera& camera(Vector3 position, Vector3 euler, const std::string& name = "Camera") {
        SceneObject& object = engine.createObject(name);
        object.node().setPosition(position);
        object.node().setEulerAngles(euler);
        return object.addComponent<Camera>();
    }
    Engine engine;
};

TEST_F(CameraTest, ARayThroughTheScreenCentreRunsAlongTheCamerasForward) {
    // The last turn also rolls by 10 degrees, which must leave the centre ray where it is.
    const Vector3 turns[] = {{0, 0, 0}, {30, 0, 0}, {0, 135, 0}, {-20, 250, 10}};
    for (const Vector3& euler : turns) {
        SCOPED_TRACE(toText(euler));
        Camera& view = camera({3, 4, -10}, euler);
        const Ray ray = view.screenPointToRay({640, 360});
        expectNear(ray.direction, view.node().forward(), 1e-5f);
        // It starts on the near plane.
        expectNear(ray.origin, view.node().position() + view.node().forward() * view.nearClip(),
                   1e-4f);
    }
}

TEST_F(CameraTest, ARayThroughTheTopEdgeIsHalfTheFieldOfViewAboveForward) {
    Camera& view = camera({0, 1, 0}, {0, 0, 0});
    view.setFieldOfView(60);
    // Straight above the centre, so the angle is purely vertical: half of 60 is 30. A corner of
    // the screen would give a larger angle.
    const Ray top = view.screenPointToRay({640, 720});
    EXPECT_NEAR(Vector3::angle(top.direction, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0.0f);  // y up: the top of the screen looks upwards
    const Ray right = view.screenPointToRay({1280, 360});
    EXPECT_GT(right.direction.x, 0.0f);
}

TEST_F(CameraTest, ScreenAndViewportPointsRoundTripThroughTheWorld) {
    struct Case {
        const char* name;
        bool orthographic;
        ViewportRect rect;
        int screenWidth, screenHeight;
    };
    const Case cases[] = {
        {"perspective, full screen", false, {}, 1280, 720},
        {"perspective, lower right quarter", false, {0.5f, 0, 0.5f, 0.5f}, 1280, 720},
        {"perspective, portrait screen", false, {}, 720, 1280},
        {"orthographic, full screen", true, {}, 1280, 720},
        {"orthographic, part of the screen", true, {0.1f, 0.2f, 0.6f, 0.7f}, 1024, 768},
    };
    // x and y are pixels, z the depth. Some points fall outside a camera's own rectangle: the
    // lower right quarter spans x 640 to 1280 and y 0 to 360, and {100, 600} lies beyond it.
    // Conversions have to carry on past the edges, since clamping would break the round trip.
    const Vector3 screenPoints[] = {{640, 360, 5}, {0, 0, 1}, {1280, 720, 50}, {100, 600, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::setSize(c.screenWidth, c.screenHeight);
        Camera& view = camera({2, 5, -8}, {15, 40, 0});
        view.setOrthographic(c.orthographic);
        view.setRect(c.rect);
        for (const Vector3& screen : screenPoints) {
            const Vector3 world = view.screenToWorldPoint(screen);
            expectNear(view.worldToScreenPoint(world), screen, 2e-3f);
            // z is the distance in front of the camera along its forward axis.
            EXPECT_NEAR(Vector3::dot(world - view.node().position(), view.node().forward()),
                        screen.z, 1e-4f);
            // Reaches the same world point by way of the viewport, so the screen and viewport
            // paths are held to each other and not only to their own inverses.
            const Vector3 viewport = view.screenToViewportPoint(screen);
            expectNear(view.viewportToWorldPoint(viewport), world, 1e-4f);
            expectNear(view.worldToViewportPoint(world), viewport, 1e-5f);
        }
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewsHeight) {
    Camera& view = camera({10, 20, -5}, {0, 0, 0});
    view.setOrthographic(true);
    view.setOrthographicSize(4);
    const float aspect = 1280.0f / 720.0f;
    // Top centre, 3 units ahead: y is 20 + 4 = 24 and z is -5 + 3 = -2. The left edge checked next
    // is 4 * 1.78 = 7.11 to the side, at x = 2.89.
    expectNear(view.viewportToWorldPoint({0.5f, 1, 3}), {10, 24, -2}, 1e-4f);
    expectNear(view.viewportToWorldPoint({0, 0, 3}), {10 - 4 * aspect, 16, -2}, 1e-4f);
    // Every ray of an orthographic camera runs along its forward axis.
    const Ray corner = view.screenPointToRay({0, 720});
    expectNear(corner.direction, Vector3::forward(), 1e-6f);
    expectNear(corner.origin, {10 - 4 * aspect, 24, -5 + view.nearClip()}, 1e-4f);
}

TEST_F(CameraTest, ConversionsAgreeWithTheMatricesTheRendererDrawsWith) {
    const bool projections[] = {false, true};
    for (bool orthographic : projections) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& view = camera({-3, 2, 7}, {10, 200, 5});
        view.setOrthographic(orthographic);
        // Applied right to left: world to camera, then projection. In the perspective case
        // multiplyPoint has to divide by w for its result to compare with a viewport point.
        const Matrix4 worldToClip = view.projectionMatrix() * view.worldToCameraMatrix();
        const Vector3 worldPoints[] = {{0, 0, 0}, {-5, 1, -2}, {-3, 8, -20}};
        for (const Vector3& world : worldPoints) {
            const Vector3 ndc = worldToClip.multiplyPoint(world);
            const Vector3 viewport = view.worldToViewportPoint(world);
            // Clip space runs from -1 to 1 and the viewport from 0 to 1, so 0 maps to 0.5 and 1 to
            // 1.
            EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
            EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
            expectNear(view.cameraToWorldMatrix().multiplyPoint(
                           view.worldToCameraMatrix().multiplyPoint(world)),
                       world, 1e-4f);
        }
    }
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraOfHighestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = camera({}, {}, "Minimap");
    // Higher than the depth of either tagged camera below, yet it never wins: without the tag,
    // depth does not count.
    untagged.setDepth(10);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera& first = camera({}, {}, "Main Camera");
    first.object().setTag("MainCamera");
    Camera& second = camera({}, {}, "camera2");
    second.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &first);  // equal depths: the first one

    second.setDepth(1);
    EXPECT_EQ(Camera::main(), &second);
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    // Enabled again first, so that the inactive object is the only thing ruling this camera out in
    // the next check.
    second.setEnabled(true);
    second.object().setActive(false);
    EXPECT_EQ(Camera::main(), &first);
    // The reference first is dead after this. The second camera is still inactive and the third
    // untagged, so no candidate remains.
    engine.destroyImmediate(first.object());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform
