// Cost of one physics step of a hole-sized scene: a ball rolling over a 256 x 256 height field
// (2 m cells, gentle slopes), ten trigger volumes and fifty static boxes, events included.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace {

constexpr int kSamples = 256;
constexpr float kCell = 2.0f;
constexpr float kStep = 0.02f;

float groundHeight(int column, int row) {
    return 0.5f * std::sin(column * 0.05f) + 0.4f * std::cos(row * 0.07f);
}

void PhysicsStepOfAHole(benchmark::State& state) {
    platform::Engine engine;
    const float half = (kSamples - 1) * kCell * 0.5f;
    std::vector<float> heights;
    heights.reserve(kSamples * kSamples);
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column)
            heights.push_back(groundHeight(column, row));
    }
    platform::SceneObject& ground = engine.createObject("Ground");
    ground.node().setPosition({-half, 0, -half});
    ground.addComponent<platform::TerrainCollider>(kSamples, kSamples, kCell, heights)
        .setMaterial({.friction = 0.6f, .rollingFriction = 0.01f});
    for (int index = 0; index < 10; ++index) {
        platform::SceneObject& volume = engine.createObject("Volume" + std::to_string(index));
        volume.setTag(index == 0 ? "cup" : (index < 4 ? "water" : "camrot"));
        volume.node().setPosition({-90.0f + index * 20.0f, 1, 40});
        volume.addComponent<platform::BoxCollider>(platform::Vector3{6, 4, 6}).setTrigger(true);
    }
    for (int index = 0; index < 50; ++index) {
        platform::SceneObject& box = engine.createObject("Box" + std::to_string(index));
        box.node().setPosition({-200.0f + (index % 10) * 40.0f, 1, -150.0f + (index / 10) * 60.0f});
        box.addComponent<platform::BoxCollider>(platform::Vector3{2, 2, 2});
    }
    platform::SceneObject& ball = engine.createObject("Ball");
    const platform::Vector3 start{0, 2, 0};
    ball.node().setPosition(start);
    ball.addComponent<platform::SphereCollider>(0.05f);
    auto& body = ball.addComponent<platform::RigidBody>();
    body.setMass(0.045f);
    body.setMaxAngularVelocity(1000);
    auto& world = engine.ensureService<platform::PhysicsWorld>();

    int step = 0;
    for (auto _ : state) {
        // Every four seconds the ball is put back and rolled again, so it never sleeps.
        if (step++ % 200 == 0) {
            ball.node().setPosition(start);
            body.setVelocity({1.5f, 0, 6});
        }
        world.physicsStep(kStep);
    }
    benchmark::DoNotOptimize(ball.node().position());
}
BENCHMARK(PhysicsStepOfAHole)->Unit(benchmark::kMicrosecond);

}  // namespace
