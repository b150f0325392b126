// Fixture for the small input behaviours (the aim arrow, the flag marker, the scrollbar
// indicator, the putter head): an engine of fixed-length frames with a main camera looking down
// at the origin, objects placed where a test wants them, and pointer presses and drags on a named
// object with the movement axes held at chosen values.
//
// The presses reach the object's behaviours in the frame's input step, as the event system
// delivers them to a pressed collider (the press in the frame the pointer goes down, the drag in
// every later frame it stays down, moving or not, the release in the frame it comes up), but
// without the camera ray: the pointer rests in a corner where nothing can be picked, so the
// event system itself never delivers them a second time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Service.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Vector3.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace gameplay::testing {

// One frame, and the physics step, so each frame runs exactly one step.
inline constexpr float kPointerFrame = 0.02f;

// Hands the pointer's press, drag and release to the behaviours of one object, in the input step.
class PressedObject : public platform::Service {
  public:
    platform::Ref<platform::SceneObject> target;

    void processInput() override {
        platform::SceneObject* object = target.get();
        if (!object) return;
        const platform::Input& input = platform::engine()->input();
        platform::PointerEvent event;
        event.position = input.pointerPosition();
        event.delta = input.pointerDelta();
        if (input.pointerWentDown()) {
            deliver(*object, &platform::Behaviour::onPointerDown, event);
        } else if (input.pointerHeld()) {
            deliver(*object, &platform::Behaviour::onDrag, event);
        }
        if (input.pointerWentUp()) {
            deliver(*object, &platform::Behaviour::onPointerUp, event);
            target.reset();
        }
    }

  private:
    // Only active, enabled behaviours hear the pointer, as with the event system.
    static void deliver(platform::SceneObject& object,
                        void (platform::Behaviour::*hook)(const platform::PointerEvent&),
                        const platform::PointerEvent& event) {
        std::vector<std::shared_ptr<platform::Behaviour>> behaviours;
        for (platform::Behaviour* behaviour : object.getComponents<platform::Behaviour>())
            behaviours.push_back(behaviour->sharedAs<platform::Behaviour>());
        for (auto& behaviour : behaviours) {
            if (behaviour->isActiveAndEnabled()) ((*behaviour).*hook)(event);
        }
    }
};

class PointerTest : public ::testing::Test {
  protected:
    PointerTest() {
        engine.clock().setFixedDeltaTime(kPointerFrame);
        auto& camera = place("MainCamera", {0, 8, -8});
        camera.setTag("MainCamera");
        camera.node().lookAt({0, 0, 2});
        camera.addComponent<platform::Camera>();
        engine.input().warpPointer({0, 0});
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

    // The pointer goes down on the named object, for one frame.
    void press(const std::string& name) {
        platform::SceneObject* object = engine.find(name);
        ASSERT_TRUE(object) << "nothing to press named " << name;
        engine.ensureService<PressedObject>().target = *object;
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
