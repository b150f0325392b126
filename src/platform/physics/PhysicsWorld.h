// The 3D physics world: a Bullet discrete dynamics world holding the scene's rigid bodies and
// colliders. Components register themselves (Engine::ensureService makes the world on first use).
//
// One physics step (physicsStep, run by the engine after every behaviour's fixedUpdate):
//   1. nodes moved by game code since the last step teleport their bodies and static colliders;
//      kinematic bodies take their nodes' poses; constant forces, drag and pending forces apply;
//   2. Bullet steps once by exactly the step length (no substeps, no interpolation), so the
//      engine's settable physics step is the simulation step;
//   3. moving bodies write their poses back to their nodes;
//   4. trigger and contact entries and exits of this step reach every enabled behaviour on both
//      scene objects (and on the object of a collider's body, when that is another object).
//
// An entry is reported once, when two colliders come within 1 mm of each other (or overlap); it
// lasts until they are more than 1 cm apart or one of them leaves the world, so a resting or
// rolling body does not flicker. Events run in the order of the colliders' registration, which
// with Bullet's fixed insertion order makes runs repeat exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
struct btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace platform {

class Collider;
class ConstantForce;
class RigidBody;

// Many ray casts within one box, as a particle system's moves of one frame are: the colliders the
// box touches (on the mask's layers, triggers only when asked for) are found once, and each ray
// is tested against those alone, which gives PhysicsWorld::raycast's answer for a ray that stays
// inside the box. Valid while the world does not change (no step, no collider added, removed or
// moved).
class RayBatch {
  public:
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) const;
    // The nearest hit on the way from one point to another: a ray cast that needs no direction
    // worked out, for moves that are steps already.
    std::optional<RaycastHit> segmentCast(const Vector3& from, const Vector3& to) const;

  private:
    friend class PhysicsWorld;
    std::vector<const btCollisionObject*> candidates_;
    uint32_t layerMask_ = 0;
    bool hitTriggers_ = false;
};

class PhysicsWorld : public Service {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Seconds a body must stay below its sleep thresholds before it sleeps.
    static constexpr float kDeactivationTime = 0.4f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& metresPerSecondSquared);

    void physicsStep(float seconds) override;

    // The nearest collider along the ray within maxDistance metres, on a layer of the mask
    // (bit 1 << layer), of an active object; triggers only when asked for.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                      uint32_t layerMask = kAllLayers,
                                      bool hitTriggers = false) const;
    // Every such collider, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance,
                                       uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = false) const;

    // Ray casts within one box, of the colliders the box touches (see RayBatch).
    RayBatch rayBatch(const Vector3& boxMin, const Vector3& boxMax, uint32_t layerMask = kAllLayers,
                      bool hitTriggers = false) const;

    // Brings bodies and colliders to where game code moved their nodes. Steps and queries do it
    // first; it never wakes a body that was not moved. It looks only at nodes that changed, or
    // are below one that changed, since the last sync (by the nodes' change stamps), so a run of
    // queries with nothing moved in between costs nothing here.
    void syncTransforms() const;

    // Bodies and colliders in the world now.
    size_t bodyCount() const;
    size_t colliderCount() const;

    // Component use: registration and changes.
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    // After a change of the body's kind, gravity or activity.
    void rebuildBody(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    // After a change of the collider's flags, place or activity; a new shape when asked.
    void rebuildCollider(Collider& collider, bool newShape = false);
    void addConstantForce(ConstantForce& force);
    void removeConstantForce(ConstantForce& force);

  private:
    void refreshFromNodes();
    // The nearest registered rigid body at or above the collider's object.
    RigidBody* owningBody(const Collider& collider) const;
    // Takes the collider's own object (if any) out of the world.
    void detachColliderObject(Collider& collider);
    // Gives the collider an object of its own: static, or a trigger following the body.
    void attachColliderObject(Collider& collider, RigidBody* body);
    // Gathers the body's solid colliders (all but `excluded`) into its shape and puts it back
    // into the world when it is simulated.
    void buildBodyShape(RigidBody& body, const Collider* excluded = nullptr);
    void placeColliderObject(Collider& collider);
    void placeBodyTriggers(const RigidBody& body);
    void teleportBody(RigidBody& body, const Vector3& position, const Quaternion& rotation);
    void writeBackPoses();
    void collectContacts();
    void deliver(const ContactTracker::Event& event);
    Collider* colliderById(uint64_t id) const;
    Collider* colliderOfManifoldSide(const btCollisionObject& object, int part) const;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    // Exact sphere-box contacts (Bullet's default goes through GJK, which loses a ball's
    // precision against a box hundreds of metres wide), in both argument orders.
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> sameBodyFilter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    // In registration order, which fixes the order of every pass and of the events.
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<ConstantForce*> constantForces_;
    uint64_t nextColliderId_ = 1;
    ContactTracker contacts_;
    // The latest node change stamp the mirror was brought up to: while no node has changed since
    // and no body or collider was rebuilt (which sets it to 0), a sync has nothing to do.
    uint64_t syncedStamp_ = 0;
};

}  // namespace platform
