// A ball against the creases of a height field or a triangle mesh: lying where a flat stretch
// meets ground that falls away, and pushed hard along the flat away from the fall (as a putt
// leaves), it leaves level; it does not meet the falling triangle's plane as a ramp.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using fixtures::bodyOf;
using fixtures::kPhysicsStep;
using fixtures::makeBall;
using fixtures::runSteps;

constexpr int kSamples = 9;
constexpr float kCell = 2;
// The ground drops by this much from the crest to the next sample on the falling side (a bank of
// about 17 degrees).
constexpr float kDrop = 0.6f;

// Level at 0 for x >= 0, falling from there towards -x; the crest runs along z at x = 0.
float crestHeight(int column) {
    const int crest = kSamples / 2;
    return column >= crest ? 0.0f : -kDrop * static_cast<float>(crest - column);
}

enum class Surface { Terrain, Mesh };

void makeCrest(Engine& engine, Surface surface) {
    SceneObject& ground = engine.createObject("Ground");
    const float half = kCell * (kSamples - 1) / 2;
    ground.node().setPosition({-half, 0, -half});
    Collider* collider = nullptr;
    if (surface == Surface::Terrain) {
        std::vector<float> heights;
        for (int row = 0; row < kSamples; ++row) {
            for (int column = 0; column < kSamples; ++column)
                heights.push_back(crestHeight(column));
        }
        collider = &ground.addComponent<TerrainCollider>(kSamples, kSamples, kCell, heights);
    } else {
        auto mesh = std::make_shared<Mesh>();
        for (int row = 0; row < kSamples; ++row) {
            for (int column = 0; column < kSamples; ++column)
                mesh->vertices.push_back({static_cast<float>(column) * kCell, crestHeight(column),
                                          static_cast<float>(row) * kCell});
        }
        for (uint32_t row = 0; row + 1 < kSamples; ++row) {
            for (uint32_t column = 0; column + 1 < kSamples; ++column) {
                const uint32_t corner = row * kSamples + column;
                const uint32_t ahead = corner + kSamples;
                mesh->indices.insert(mesh->indices.end(),
                                     {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
            }
        }
        collider = &ground.addComponent<MeshCollider>(mesh);
    }
    // A sliding putt's grip on the ground.
    collider->setMaterial({.friction = 55});
}

struct CrestCase {
    const char* name;
    Surface surface;
    float x;        // where the ball lies, metres from the crest on the flat side
    float z;        // and along the crest: on a sample, or between two
    float heading;  // degrees of the push from +x towards +z
};

const CrestCase kCases[] = {
    {"TerrainOnTheCrestsCorner", Surface::Terrain, 0, 0, 0},
    {"TerrainOnTheCrestsCornerSlanting", Surface::Terrain, 0, 0, 40},
    {"TerrainJustOverTheFlat", Surface::Terrain, 0.03f, 1, -30},
    {"MeshOnTheCrestsCorner", Surface::Mesh, 0, 0, 0},
    {"MeshJustOverTheFlat", Surface::Mesh, 0.03f, 1, 30},
};

class SurfaceCrestTest : public ::testing::TestWithParam<CrestCase> {};

TEST_P(SurfaceCrestTest, BallPushedAlongTheFlatAwayFromTheFallLeavesLevel) {
    const CrestCase& crest = GetParam();
    Engine engine;
    makeCrest(engine, crest.surface);
    constexpr float kRadius = 0.1f;
    SceneObject& ball = makeBall(engine, {crest.x, kRadius + 0.002f, crest.z}, kRadius, 0.45f);
    RigidBody& body = bodyOf(ball);
    body.setSleepThresholds(0.5f, 5);
    runSteps(engine, 40);
    ASSERT_NEAR(ball.node().position().y, kRadius, 0.005f);

    // 52 m/s along the flat, as the shortest putt leaves.
    const float heading = crest.heading * 3.14159265f / 180;
    body.addForce(Vector3{std::cos(heading), 0, std::sin(heading)} * 1180.0f);
    engine.tick(kPhysicsStep);
    const Vector3 launch = body.velocity();
    EXPECT_GT(std::hypot(launch.x, launch.z), 30.0f);
    EXPECT_LT(std::abs(launch.y), 0.5f)
        << "launched at (" << launch.x << ", " << launch.y << ", " << launch.z << ")";
    runSteps(engine, 10);
    EXPECT_LT(ball.node().position().y, kRadius + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Creases, SurfaceCrestTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CrestCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace platform
