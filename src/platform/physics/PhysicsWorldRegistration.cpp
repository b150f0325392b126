// PhysicsWorld: components joining and leaving, and the Bullet objects built for them.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

bool isSimulated(const RigidBody& body) {
    return !body.isDestroyed() && body.object().activeInHierarchy();
}

bool isZero(const Vector3& value) {
    return value.x == 0.0f && value.y == 0.0f && value.z == 0.0f;
}

// A collider's pose in the world as its node is now: the shape's origin and the node's rotation.
btTransform colliderPose(const Collider& collider) {
    const Node& node = collider.node();
    return toBullet(node.transformPoint(collider.center() + collider.shapeOffset()),
                    node.rotation());
}

btTransform bodyPose(const RigidBody& body) {
    return toBullet(body.node().position(), body.node().rotation());
}

void applyMaterial(btCollisionObject& object, const PhysicsMaterial& material) {
    object.setFriction(material.friction);
    object.setRollingFriction(material.rollingFriction);
    object.setSpinningFriction(material.spinningFriction);
    object.setRestitution(material.bounciness);
}

}  // namespace

RigidBody* PhysicsWorld::owningBody(const Collider& collider) const {
    for (const Node* node = &collider.node(); node; node = node->parent()) {
        for (RigidBody* body : node->object().getComponents<RigidBody>()) {
            if (body->registered_) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::addBody(RigidBody& body) {
    if (body.registered_) return;
    body.registered_ = true;
    bodies_.push_back(&body);
    // Colliders below that were static, or belonged to a body further up, now belong to it.
    for (Collider* collider : body.object().getComponentsInChildren<Collider>(true)) {
        if (collider->id_ != 0 && collider->body_ != &body && owningBody(*collider) == &body) {
            rebuildCollider(*collider);
        }
    }
    buildBodyShape(body);
}

void PhysicsWorld::removeBody(RigidBody& body) {
    if (!body.registered_) return;
    std::vector<Collider*> members = body.solids_;
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body && collider->object_) members.push_back(collider);
    }
    body.registered_ = false;
    std::erase(bodies_, &body);
    // The body lets go of its parts; they fall to a body further up or become static.
    buildBodyShape(body);
    for (Collider* member : members)
        rebuildCollider(*member);
}

void PhysicsWorld::rebuildBody(RigidBody& body) {
    buildBodyShape(body);
}

void PhysicsWorld::buildBodyShape(RigidBody& body, const Collider* excluded) {
    body.syncedStamp_ = 0;
    syncedStamp_ = 0;
    btRigidBody& bullet = *body.body_;
    if (body.inWorld_) {
        world_->removeRigidBody(&bullet);
        body.inWorld_ = false;
    }
    for (Collider* solid : body.solids_) {
        if (solid->body_ == &body && !solid->object_) solid->body_ = nullptr;
    }
    body.solids_.clear();
    btCompoundShape& compound = *body.compound_;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    bullet.setCollisionShape(&compound);
    if (!body.registered_) return;

    // The solid colliders at and below the body's object, down to the next body.
    const btTransform toBody = bodyPose(body).inverse();
    std::vector<btTransform> offsets;
    for (Collider* collider : body.object().getComponentsInChildren<Collider>(true)) {
        if (collider == excluded || !collider->isSimulated() || collider->trigger_ ||
            !collider->shape_ || owningBody(*collider) != &body) {
            continue;
        }
        collider->body_ = &body;
        body.solids_.push_back(collider);
        offsets.push_back(toBody * colliderPose(*collider));
    }
    // A single convex shape centred on the body's own node is used as it is; anything else goes
    // into the compound.
    btCollisionShape* shape = &compound;
    const bool single = body.solids_.size() == 1;
    const Collider* first = single ? body.solids_.front() : nullptr;
    if (first && first->shape_->isConvex() && &first->node() == &body.node() &&
        isZero(first->center_ + first->shapeOffset())) {
        shape = first->shape_.get();
    } else {
        for (size_t index = 0; index < body.solids_.size(); ++index)
            compound.addChildShape(offsets[index], body.solids_[index]->shape_.get());
    }
    bullet.setCollisionShape(shape);

    // Sizes for sleeping and for continuous collision detection: the bounding radius, and the
    // smallest half size (a sphere swept inside the shape).
    float inner = 0.5f;
    if (!body.solids_.empty()) {
        btVector3 centre;
        btScalar radius = 0.5f;
        shape->getBoundingSphere(centre, radius);
        body.shapeRadius_ = radius;
        btVector3 low;
        btVector3 high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        inner = std::max(std::min({half.x(), half.y(), half.z()}), 1e-3f);
    }
    applyMaterial(bullet,
                  body.solids_.empty() ? PhysicsMaterial{} : body.solids_.front()->material_);

    int flags = bullet.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bullet.setCollisionFlags(flags);
    body.applyMassProperties();
    body.applyConstraintFactors();
    if (body.useGravity_) {
        bullet.setFlags(bullet.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        bullet.setGravity(toBullet(gravity_));
    } else {
        bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet.setGravity(btVector3(0, 0, 0));
    }
    // A fast body sweeps a sphere inside its shape along each step's motion, so it cannot pass
    // through a thin wall between two steps.
    const bool sweeps = !body.kinematic_ && !body.solids_.empty();
    bullet.setCcdMotionThreshold(sweeps ? inner * 0.5f : 0.0f);
    bullet.setCcdSweptSphereRadius(sweeps ? inner * 0.9f : 0.0f);
    bullet.setSleepingThresholds(body.sleepVelocity_, body.sleepAngularVelocity());

    if (!isSimulated(body)) return;
    const btTransform pose = bodyPose(body);
    bullet.setWorldTransform(pose);
    bullet.setInterpolationWorldTransform(pose);
    body.placedPosition_ = body.node().position();
    body.placedRotation_ = body.node().rotation();
    world_->addRigidBody(&bullet);
    if (body.kinematic_) {
        bullet.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        bullet.forceActivationState(ACTIVE_TAG);
        bullet.activate(true);
    }
    body.inWorld_ = true;
    placeBodyTriggers(body);
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.id_ != 0) return;
    collider.id_ = nextColliderId_++;
    colliders_.push_back(&collider);
    rebuildCollider(collider, true);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.id_ == 0) return;
    RigidBody* previous = collider.body_;
    const bool part = previous && !collider.object_;
    detachColliderObject(collider);
    collider.body_ = nullptr;
    contacts_.forget(collider.id_);
    std::erase(colliders_, &collider);
    collider.syncedStamp_ = 0;
    syncedStamp_ = 0;
    collider.id_ = 0;
    if (part) buildBodyShape(*previous, &collider);
}

void PhysicsWorld::rebuildCollider(Collider& collider, bool newShape) {
    if (collider.id_ == 0) return;
    collider.syncedStamp_ = 0;
    syncedStamp_ = 0;
    RigidBody* previous = collider.body_;
    const bool part = previous && !collider.object_;
    detachColliderObject(collider);
    collider.body_ = nullptr;
    // The body lets go of the old shape before it can be replaced.
    if (part) buildBodyShape(*previous, &collider);
    if (newShape || !collider.shape_) {
        collider.shape_.reset();
        collider.builtScale_ = collider.node().lossyScale();
        collider.shape_ = collider.createShape(collider.builtScale_);
    }
    if (!collider.isSimulated()) return;
    RigidBody* body = owningBody(collider);
    if (body && !collider.trigger_) {
        buildBodyShape(*body);
    } else {
        attachColliderObject(collider, body);
    }
}

void PhysicsWorld::detachColliderObject(Collider& collider) {
    if (collider.object_ && collider.inWorld_)
        world_->removeCollisionObject(collider.object_.get());
    collider.object_.reset();
    collider.inWorld_ = false;
}

void PhysicsWorld::attachColliderObject(Collider& collider, RigidBody* body) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    collider.owner_ = {&collider, body};
    object->setUserPointer(&collider.owner_);
    applyMaterial(*object, collider.material_);
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (collider.smoothsInternalEdges()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    object->setCollisionFlags(flags);
    collider.body_ = body;
    collider.object_ = std::move(object);
    int group = btBroadphaseProxy::StaticFilter;
    int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    if (body) {
        // A trigger riding on a body: it follows the body and meets static colliders too.
        const btTransform offset = bodyPose(*body).inverse() * colliderPose(collider);
        collider.bodyOffsetPosition_ = fromBullet(offset.getOrigin());
        collider.bodyOffsetRotation_ = fromBullet(offset.getRotation());
        collider.object_->forceActivationState(DISABLE_DEACTIVATION);
        group = btBroadphaseProxy::DefaultFilter;
        mask = btBroadphaseProxy::AllFilter;
    } else {
        // Static objects never move by themselves: Bullet may skip them until a body comes.
        collider.object_->forceActivationState(ISLAND_SLEEPING);
    }
    placeColliderObject(collider);
    world_->addCollisionObject(collider.object_.get(), group, mask);
    collider.inWorld_ = true;
}

void PhysicsWorld::addConstantForce(ConstantForce& force) {
    constantForces_.push_back(&force);
}

void PhysicsWorld::removeConstantForce(ConstantForce& force) {
    std::erase(constantForces_, &force);
}

}  // namespace platform
