#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SurfaceContacts.h"

namespace platform {

namespace {

// Contacts against a triangle mesh or a height field (SurfaceContacts.h). Bullet hands the
// concave side as the second object.
bool smoothInternalEdges(btManifoldPoint& point, const btCollisionObjectWrapper* first,
                         int /*firstPart*/, int /*firstIndex*/,
                         const btCollisionObjectWrapper* second, int secondPart, int secondIndex) {
    smoothSurfaceContact(point, first, second, secondPart, secondIndex);
    return true;
}

// Friction and bounciness of two surfaces combine by their average.
btScalar averageFriction(const btCollisionObject* first, const btCollisionObject* second) {
    return (first->getFriction() + second->getFriction()) * 0.5f;
}
btScalar averageBounciness(const btCollisionObject* first, const btCollisionObject* second) {
    return (first->getRestitution() + second->getRestitution()) * 0.5f;
}

// The usual group and mask test, and no pairs between the parts of one body (a body's trigger
// and its own solid shape).
class SameBodyFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override {
        const bool collides =
            (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
            (second->m_collisionFilterGroup & first->m_collisionFilterMask) != 0;
        if (!collides) return false;
        const auto* firstOwner =
            BulletObjectOwner::of(*static_cast<btCollisionObject*>(first->m_clientObject));
        const auto* secondOwner =
            BulletObjectOwner::of(*static_cast<btCollisionObject*>(second->m_clientObject));
        return !(firstOwner && secondOwner && firstOwner->body &&
                 firstOwner->body == secondOwner->body);
    }
};

// Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms (about 4 MiB,
// taken at once); a hole has a ball, a golfer's club and a few dozen still colliders, so a few
// hundred of each are plenty. Past a pool's size Bullet allocates from the heap, so a larger
// scene still works, only a little slower.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

bool samePose(const Vector3& position, const Quaternion& rotation, const Vector3& otherPosition,
              const Quaternion& otherRotation) {
    return position.x == otherPosition.x && position.y == otherPosition.y &&
           position.z == otherPosition.z && rotation.x == otherRotation.x &&
           rotation.y == otherRotation.y && rotation.z == otherRotation.z &&
           rotation.w == otherRotation.w;
}

// The behaviours that hear of a collider's events: those on its object, then those on the
// object of its body when that is another one.
std::vector<std::shared_ptr<Behaviour>> listenersOf(const Collider& collider) {
    std::vector<std::shared_ptr<Behaviour>> listeners;
    for (Behaviour* behaviour : collider.object().getComponents<Behaviour>())
        listeners.push_back(behaviour->sharedAs<Behaviour>());
    if (RigidBody* body = collider.attachedRigidBody();
        body && &body->object() != &collider.object()) {
        for (Behaviour* behaviour : body->object().getComponents<Behaviour>())
            listeners.push_back(behaviour->sharedAs<Behaviour>());
    }
    return listeners;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(smallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      sphereBox_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      boxSphere_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      sameBodyFilter_(std::make_unique<SameBodyFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    // Bullet keeps these as process-wide settings; every world sets the same values.
    gDeactivationTime = kDeactivationTime;
    gContactAddedCallback = smoothInternalEdges;
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageBounciness;
    boxSphere_->m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                             sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                             boxSphere_.get());
    world_->setGravity(toBullet(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(sameBodyFilter_.get());
    // Static and sleeping objects keep their boxes; a moved one is updated where it moves.
    world_->setForceUpdateAllAabbs(false);
    world_->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world: leave them holding no Bullet registration.
    for (RigidBody* body : bodies_) {
        if (body->inWorld_) world_->removeRigidBody(body->body_.get());
        body->inWorld_ = false;
        body->registered_ = false;
    }
    for (Collider* collider : colliders_) {
        if (collider->inWorld_) world_->removeCollisionObject(collider->object_.get());
        collider->inWorld_ = false;
        collider->object_.reset();
        collider->id_ = 0;
    }
}

void PhysicsWorld::setGravity(const Vector3& metresPerSecondSquared) {
    gravity_ = metresPerSecondSquared;
    world_->setGravity(toBullet(gravity_));
}

void PhysicsWorld::physicsStep(float seconds) {
    if (!(seconds > 0)) return;
    refreshFromNodes();
    for (ConstantForce* force : constantForces_)
        force->apply();
    for (RigidBody* body : bodies_) {
        if (body->inWorld_) body->prepareStep(seconds);
    }
    // One Bullet step of exactly this length: no substeps, no interpolation.
    world_->stepSimulation(seconds, 0);
    writeBackPoses();
    collectContacts();
    for (const ContactTracker::Event& event : contacts_.finishStep())
        deliver(event);
}

void PhysicsWorld::syncTransforms() const {
    // The Bullet world mirrors the scene; bringing the mirror up to date changes nothing that
    // callers of a query can see, so queries may do it.
    const_cast<PhysicsWorld*>(this)->refreshFromNodes();
}

void PhysicsWorld::refreshFromNodes() {
    // Only nodes that (or whose ancestors) changed since their last look are looked at again;
    // the pose comparison then decides, so setting a node to where it was moves nothing.
    // Nothing here changes a node, so the stamp taken now holds for every member at the end.
    const uint64_t now = Node::latestChangeStamp();
    if (syncedStamp_ == now) return;
    for (RigidBody* body : bodies_) {
        if (!body->inWorld_) continue;
        const Node& node = body->node();
        if (node.hierarchyChangeStamp() <= body->syncedStamp_) continue;
        const Vector3 position = node.position();
        const Quaternion rotation = node.rotation();
        if (!samePose(position, rotation, body->placedPosition_, body->placedRotation_)) {
            teleportBody(*body, position, rotation);
        }
        body->syncedStamp_ = now;
    }
    // By index: a rescaled collider is rebuilt, which keeps the list as it is.
    for (size_t index = 0; index < colliders_.size(); ++index) {
        Collider& collider = *colliders_[index];
        if (!collider.inWorld_ || collider.body_) continue;
        const Node& node = collider.node();
        if (node.hierarchyChangeStamp() <= collider.syncedStamp_) continue;
        const Vector3 scale = node.lossyScale();
        if (scale.x != collider.builtScale_.x || scale.y != collider.builtScale_.y ||
            scale.z != collider.builtScale_.z) {
            rebuildCollider(collider, true);
        } else if (!samePose(node.position(), node.rotation(), collider.placedPosition_,
                             collider.placedRotation_)) {
            placeColliderObject(collider);
        }
        collider.syncedStamp_ = now;
    }
    syncedStamp_ = now;
}

void PhysicsWorld::teleportBody(RigidBody& body, const Vector3& position,
                                const Quaternion& rotation) {
    btRigidBody& bullet = *body.body_;
    const btTransform pose = toBullet(position, rotation);
    bullet.setWorldTransform(pose);
    if (!body.kinematic_) {
        // A kinematic body keeps its previous pose here, so that Bullet derives its velocity.
        bullet.setInterpolationWorldTransform(pose);
        bullet.activate(true);
    }
    if (body.inWorld_) world_->updateSingleAabb(&bullet);
    body.placedPosition_ = position;
    body.placedRotation_ = rotation;
    placeBodyTriggers(body);
}

void PhysicsWorld::placeColliderObject(Collider& collider) {
    btCollisionObject& object = *collider.object_;
    if (collider.body_) {
        // Follows its body; the node's own pose is not looked at.
        object.setWorldTransform(
            collider.body_->body_->getWorldTransform() *
            toBullet(collider.bodyOffsetPosition_, collider.bodyOffsetRotation_));
    } else {
        const Node& node = collider.node();
        collider.placedPosition_ = node.position();
        collider.placedRotation_ = node.rotation();
        object.setWorldTransform(
            toBullet(node.transformPoint(collider.center_ + collider.shapeOffset()),
                     collider.placedRotation_));
    }
    if (collider.inWorld_) world_->updateSingleAabb(&object);
}

void PhysicsWorld::placeBodyTriggers(const RigidBody& body) {
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body && collider->object_) placeColliderObject(*collider);
    }
}

void PhysicsWorld::writeBackPoses() {
    for (RigidBody* body : bodies_) {
        if (!body->inWorld_ || body->kinematic_) continue;
        btRigidBody& bullet = *body->body_;
        if (body->isSleeping()) {
            // Asleep means still: no velocity survives to reappear when it wakes.
            bullet.setLinearVelocity(btVector3(0, 0, 0));
            bullet.setAngularVelocity(btVector3(0, 0, 0));
            if (body->wasSleeping_) continue;
        }
        body->capAngularVelocity();
        const btTransform& pose = bullet.getWorldTransform();
        Node& node = body->node();
        node.setPositionAndRotation(fromBullet(pose.getOrigin()), fromBullet(pose.getRotation()));
        body->placedPosition_ = node.position();
        body->placedRotation_ = node.rotation();
        body->syncedStamp_ = Node::latestChangeStamp();
        placeBodyTriggers(*body);
    }
}

void PhysicsWorld::collectContacts() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int index = 0; index < manifolds; ++index) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(index);
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            Collider* first = colliderOfManifoldSide(*manifold.getBody0(), point.m_index0);
            Collider* second = colliderOfManifoldSide(*manifold.getBody1(), point.m_index1);
            if (!first || !second || first == second) continue;
            // Bullet's normal points from the second object towards the first.
            ContactPoint contact{
                fromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                fromBullet(point.m_normalWorldOnB), point.getDistance()};
            contacts_.observe(first->id_, second->id_, first->trigger_ || second->trigger_,
                              point.getDistance(), {contact});
        }
    }
}

Collider* PhysicsWorld::colliderOfManifoldSide(const btCollisionObject& object, int part) const {
    const BulletObjectOwner* owner = BulletObjectOwner::of(object);
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    return owner->body ? owner->body->colliderOfPart(part) : nullptr;
}

Collider* PhysicsWorld::colliderById(uint64_t id) const {
    // Ids grow with registration, so the list is sorted by them.
    auto found = std::lower_bound(
        colliders_.begin(), colliders_.end(), id,
        [](const Collider* collider, uint64_t wanted) { return collider->id_ < wanted; });
    if (found == colliders_.end() || (*found)->id_ != id) return nullptr;
    return (*found)->isSimulated() ? *found : nullptr;
}

void PhysicsWorld::deliver(const ContactTracker::Event& event) {
    using Kind = ContactTracker::Kind;
    const auto notify = [this](uint64_t selfId, uint64_t otherId, const auto& call) {
        Collider* self = colliderById(selfId);
        if (!self) return;
        for (const auto& listener : listenersOf(*self)) {
            // A listener may have destroyed or deactivated either side.
            Collider* other = colliderById(otherId);
            if (!colliderById(selfId) || !other) return;
            if (listener->isActiveAndEnabled()) call(*listener, *other);
        }
    };
    switch (event.kind) {
        case Kind::TriggerEnter:
        case Kind::TriggerExit: {
            const bool entry = event.kind == Kind::TriggerEnter;
            const auto call = [entry](Behaviour& listener, Collider& other) {
                if (entry) {
                    listener.onTriggerEnter(other);
                } else {
                    listener.onTriggerExit(other);
                }
            };
            notify(event.first, event.second, call);
            notify(event.second, event.first, call);
            return;
        }
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
            const bool entry = event.kind == Kind::CollisionEnter;
            Collider* first = colliderById(event.first);
            Collider* second = colliderById(event.second);
            if (!first || !second) return;
            const auto velocityOf = [](const Collider& collider) {
                const RigidBody* body = collider.attachedRigidBody();
                return body ? body->contactVelocity_ : Vector3::zero();
            };
            Collision seenByFirst{second, second->body_, velocityOf(*second) - velocityOf(*first),
                                  event.points};
            Collision seenBySecond{first, first->body_, -seenByFirst.relativeVelocity,
                                   event.points};
            for (ContactPoint& point : seenBySecond.contacts)
                point.normal = -point.normal;
            const auto callWith = [entry](const Collision& collision) {
                return [entry, &collision](Behaviour& listener, Collider& /*other*/) {
                    if (entry) {
                        listener.onCollisionEnter(collision);
                    } else {
                        listener.onCollisionExit(collision);
                    }
                };
            };
            notify(event.first, event.second, callWith(seenByFirst));
            notify(event.second, event.first, callWith(seenBySecond));
            return;
        }
    }
}

size_t PhysicsWorld::bodyCount() const {
    return static_cast<size_t>(std::count_if(bodies_.begin(), bodies_.end(),
                                             [](const RigidBody* body) { return body->inWorld_; }));
}

size_t PhysicsWorld::colliderCount() const {
    return static_cast<size_t>(std::count_if(
        colliders_.begin(), colliders_.end(),
        [](const Collider* collider) { return collider->inWorld_ || collider->body_; }));
}

}  // namespace platform
