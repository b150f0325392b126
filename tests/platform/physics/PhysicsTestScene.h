// Test fixture for the 3D physics tests: grounds of the three static kinds, balls, and a behaviour
// that writes down every trigger and contact event it hears.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace platform::fixtures {

// The physics step the engine uses by default; a tick of this length runs exactly one step.
constexpr float kPhysicsStep = 0.02f;

// Writes "trigger enter OTHER (TAG)" and the like, and keeps the collisions it was handed.
class PhysicsListener : public Behaviour {
  public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;

    void onTriggerEnter(Collider& other) override { record("trigger enter", other); }
    void onTriggerExit(Collider& other) override { record("trigger exit", other); }
    void onCollisionEnter(const Collision& collision) override {
        record("collision enter", *collision.collider);
        collisions.push_back(collision);
    }
    void onCollisionExit(const Collision& collision) override {
        record("collision exit", *collision.collider);
    }

  private:
    void record(const std::string& what, const Collider& other) {
        events.push_back(what + " " + other.object().name() + " (" + other.object().tag() + ")");
    }
};

enum class GroundKind { ThinBox, Terrain, Mesh };

inline const char* nameOf(GroundKind kind) {
    switch (kind) {
        case GroundKind::ThinBox:
            return "ThinBox";
        case GroundKind::Terrain:
            return "Terrain";
        case GroundKind::Mesh:
            return "Mesh";
    }
    return "?";
}

// A flat ground whose top is at y = 0, reaching `halfSize` metres from the origin in x and z.
inline SceneObject& makeGround(Engine& engine, GroundKind kind, float halfSize,
                               PhysicsMaterial material = {}) {
    SceneObject& ground = engine.createObject("Ground");
    ground.setTag("ground");
    Collider* collider = nullptr;
    switch (kind) {
        case GroundKind::ThinBox:
            // Five centimetres thick: a fast ball crosses it many times over in one step.
            ground.node().setPosition({0, -0.025f, 0});
            collider =
                &ground.addComponent<BoxCollider>(Vector3{halfSize * 2, 0.05f, halfSize * 2});
            break;
        case GroundKind::Terrain: {
            constexpr int kSamples = 256;
            const float cell = halfSize * 2 / (kSamples - 1);
            ground.node().setPosition({-halfSize, 0, -halfSize});
            collider = &ground.addComponent<TerrainCollider>(
                kSamples, kSamples, cell,
                std::vector<float>(static_cast<size_t>(kSamples) * kSamples, 0.0f));
            break;
        }
        case GroundKind::Mesh: {
            // A grid of quads, two triangles each, so that a rolling ball crosses seams.
            constexpr uint32_t kCells = 64;
            const float cell = halfSize * 2 / kCells;
            auto mesh = std::make_shared<Mesh>();
            for (uint32_t row = 0; row <= kCells; ++row) {
                for (uint32_t column = 0; column <= kCells; ++column) {
                    mesh->vertices.push_back(
                        {-halfSize + column * cell, 0, -halfSize + row * cell});
                }
            }
            for (uint32_t row = 0; row < kCells; ++row) {
                for (uint32_t column = 0; column < kCells; ++column) {
                    const uint32_t corner = row * (kCells + 1) + column;
                    const uint32_t ahead = corner + kCells + 1;
                    mesh->indices.insert(mesh->indices.end(),
                                         {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
                }
            }
            collider = &ground.addComponent<MeshCollider>(mesh);
            break;
        }
    }
    collider->setMaterial(material);
    return ground;
}

inline SceneObject& makeBall(Engine& engine, const Vector3& position, float radius = 0.05f,
                             float mass = 0.045f, const std::string& name = "Ball") {
    SceneObject& ball = engine.createObject(name);
    ball.setTag("Player");
    ball.node().setPosition(position);
    ball.addComponent<SphereCollider>(radius);
    ball.addComponent<RigidBody>().setMass(mass);
    return ball;
}

inline RigidBody& bodyOf(SceneObject& object) {
    return *object.getComponent<RigidBody>();
}

inline PhysicsWorld& physicsOf(Engine& engine) {
    return engine.ensureService<PhysicsWorld>();
}

inline void runSteps(Engine& engine, int steps) {
    for (int step = 0; step < steps; ++step)
        engine.tick(kPhysicsStep);
}

}  // namespace platform::fixtures
