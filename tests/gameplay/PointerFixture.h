// Fixture for the small input behaviours (the aim arrow, the flag marker, the scrollbar
// indicator, the putter head): an engine of fixed-length frames with a main camera looking down
// at the origin, objects placed where a test wants them, and pointer presses and drags on a named
// object through the event system (the pressed collider hears the drag in every frame the pointer
// stays down), with the movement axes held at chosen values.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Vector3.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace gameplay::testing {

// One frame, and the physics step, so each frame runs exactly one step.
inline constexpr float kPointerFrame = 0.02f;

class PointerTest : public ::testing::Test {
  protected:
    PointerTest() {
        engine.clock().setFixedDeltaTime(kPointerFrame);
        auto& camera = place("MainCamera", {0, 8, -8});
        camera.setTag("MainCamera");
        camera.node().lookAt({0, 0, 2});
        camera.addComponent<platform::Camera>();
    }

    platform::SceneObject& place(const std::string& name, platform::Vector3 position) {
        platform::SceneObject& object = engine.createObject(name);
        object.node().setPosition(position);
        return object;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kPointerFrame);
    }

    // The pointer goes down where the script would press the named object, for one frame.
    void press(const std::string& name) {
        auto point = engine.ensureService<platform::EventSystem>().locateControl(name);
        ASSERT_TRUE(point) << "nothing to press named " << name;
        engine.input().warpPointer(*point);
        engine.input().setPointerHeld(true);
        frames(1);
    }
    // Keeps the pointer down for `count` frames with the movement axes held at (x, y).
    void drag(float x, float y, int count) {
        engine.input().setAxisOverride("Mouse X", x);
        engine.input().setAxisOverride("Mouse Y", y);
        frames(count);
        engine.input().clearAxisOverride("Mouse X");
        engine.input().clearAxisOverride("Mouse Y");
    }
    void release() {
        engine.input().setPointerHeld(false);
        frames(1);
    }

    // Outlives the engine, whose destruction may still log.
    platform::LogCapture log;
    platform::Engine engine;
};

// Angles in degrees compared up to whole turns.
inline void expectAngle(float actual, float expected, float tolerance = 0.01f) {
    EXPECT_NEAR(platform::deltaAngle(actual, expected), 0.0f, tolerance)
        << "angle " << actual << ", expected " << expected;
}

}  // namespace gameplay::testing
