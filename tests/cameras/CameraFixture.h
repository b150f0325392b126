// Fixture for the camera behaviours: an engine running fixed-length frames, scene objects placed
// where a test wants them, and comparisons of positions and angles.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Vector3.h"

namespace cameras::testing {

// One frame of the tests; also the physics step length, so each frame runs exactly one step.
inline constexpr float kFrame = 0.02f;
inline constexpr float kTolerance = 1e-3f;

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() { engine.clock().setFixedDeltaTime(kFrame); }

    platform::SceneObject& place(const std::string& name, platform::Vector3 position,
                                 platform::Node* parent = nullptr) {
        platform::SceneObject& object = engine.createObject(name, parent);
        object.node().setPosition(position);
        return object;
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }

    platform::Engine engine;
};

inline void expectNear(platform::Vector3 actual, platform::Vector3 expected,
                       float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles in degrees compared up to whole turns (a read-back roll of -10 is 350).
inline void expectAngle(float actual, float expected, float tolerance = kTolerance) {
    EXPECT_NEAR(platform::deltaAngle(actual, expected), 0.0f, tolerance)
        << "angle " << actual << ", expected " << expected;
}

// The angle in degrees between a node's forward axis and the direction to a point.
inline float angleToPoint(const platform::Node& node, platform::Vector3 point) {
    return platform::Vector3::angle(node.forward(), point - node.position());
}

}  // namespace cameras::testing
