// Cost of one physics step of a hole-sized scene: a ball rolling over a 256 x 256 height field
// (2 m cells, gentle slopes), ten trigger volumes and fifty static boxes, events included.
// Cost of a frame of ray casts among still colliders: 300 boxes three levels below their roots, a
// moving ball, one physics step and 200 short casts down (as falling drops make), so the bringing
// of the physics mirror up to date before every cast is what is measured.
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
    heights.reserve(static_cast<size_t>(kSamples) * kSamples);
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
        const int row = index / 10;  // ten boxes a row
        box.node().setPosition(
            {-200.0f + (index % 10) * 40.0f, 1, -150.0f + static_cast<float>(row) * 60.0f});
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

void RayCastsAmongStillColliders(benchmark::State& state) {
    platform::Engine engine;
    for (int group = 0; group < 10; ++group) {
        platform::SceneObject& root = engine.createObject("Group" + std::to_string(group));
        root.node().setPosition({group * 30.0f - 150.0f, 0, 0});
        platform::SceneObject& row = engine.createObject("Row");
        row.node().setParent(&root.node(), false);
        for (int index = 0; index < 30; ++index) {
            platform::SceneObject& box = engine.createObject("Box");
            box.node().setParent(&row.node(), false);
            box.node().setLocalPosition({0, 0, index * 4.0f - 60.0f});
            box.addComponent<platform::BoxCollider>(platform::Vector3{2, 2, 2});
        }
    }
    platform::SceneObject& ball = engine.createObject("Ball");
    ball.node().setPosition({0, 5, 0});
    ball.addComponent<platform::SphereCollider>(0.05f);
    auto& body = ball.addComponent<platform::RigidBody>();
    body.setUseGravity(false);
    body.setSleepThresholds(0, 0);
    body.setVelocity({0.5f, 0, 0.5f});
    auto& world = engine.ensureService<platform::PhysicsWorld>();

    int hits = 0;
    for (auto _ : state) {
        world.physicsStep(kStep);
        for (int cast = 0; cast < 200; ++cast) {
            const int row = cast / 20;  // twenty casts a row
            const platform::Vector3 from{(cast % 20) * 15.0f - 150.0f, 3,
                                         static_cast<float>(row) * 12.0f - 60.0f};
            if (world.raycast(platform::Ray{from, {0, -1, 0}}, 0.5f)) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(RayCastsAmongStillColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
