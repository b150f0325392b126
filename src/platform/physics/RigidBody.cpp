/*
 * Feeds settings, pushes and drag into one Bullet body and reads its motion back. Impulse and
 * velocity-change pushes alter the Bullet velocity at once, while force and acceleration pushes
 * add up in pending vectors that prepareStep hands over for one step and then clears. Mass,
 * inertia and axis factors are derived from the stored settings, so a changed setting has to go
 * through the apply methods or a rebuild by the physics world. That world is a friend and shares
 * the private state; until the body is registered with it, the setters work on the Bullet body
 * alone.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Keeps force / mass_ in addForce away from a division by zero, and keeps a dynamic body from
// getting mass 0, which Bullet takes as static.
constexpr float kMinimumMass = 1e-7f;

// The comparison is exact, so a tiny push still counts.
bool isZero(const Vector3& value) {
    return value.x == 0.0f && value.y == 0.0f && value.z == 0.0f;
}

// One multiplier per axis: 0 for a frozen axis, 1 for a free one. FreezePositionY alone gives (1,
// 0, 1).
Vector3 factorsOf(RigidBodyConstraints constraints, RigidBodyConstraints x, RigidBodyConstraints y,
                  RigidBodyConstraints z) {
    return {hasConstraint(constraints, x) ? 0.0f : 1.0f,
            hasConstraint(constraints, y) ? 0.0f : 1.0f,
            hasConstraint(constraints, z) ? 0.0f : 1.0f};
}
}  // namespace

RigidBody::RigidBody() : compound_(std::make_unique<btCompoundShape>()) {
    owner_.body = this;
    // The inertia of 0.1 matches what applyMassProperties gives for the default mass and radius:
    // 0.4 * 1 * 0.5 * 0.5. There is no motion state, so the pose is read from the body's world
    // transform.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(),
                                                  btVector3(0.1f, 0.1f, 0.1f));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(&owner_);
    // prepareStep applies drag itself; Bullet damping on top would slow the body twice.
    body_->setDamping(0, 0);
}

// The Bullet body goes before the compound shape it may point at.
RigidBody::~RigidBody() {
    body_.reset();
}

void RigidBody::setMass(float kilograms) {
    mass_ = std::max(kilograms, kMinimumMass);
    // A kinematic body has mass 0 in Bullet, so the new value just waits in mass_.
    if (!kinematic_) applyMassProperties();
}

void RigidBody::setDrag(float drag) {
    // With no negative drag, the divisor 1 + drag * seconds in prepareStep stays at 1 or above, so
    // drag cannot speed a body up.
    drag_ = std::max(drag, 0.0f);
}

void RigidBody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
}

void RigidBody::setUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    if (auto* world = registeredWorld()) world->rebuildBody(*this);
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (auto* world = registeredWorld()) {
        world->rebuildBody(*this);
    } else {
        applyMassProperties();
    }
}

void RigidBody::setMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
    // A body already spinning faster than the new cap is slowed now, not at the next step.
    capAngularVelocity();
}

void RigidBody::setConstraints(RigidBodyConstraints constraints) {
    // Flags that were set and no longer are. Going from FreezePositionX | FreezePositionY (6) to
    // FreezePositionY (4) leaves 6 & 122 = 2, so the body wakes; adding flags leaves 0.
    const bool lifted = (constraints_ & ~constraints) != RigidBodyConstraints::None;
    constraints_ = constraints;
    // Must come before the velocity lines below, which multiply by the new factors.
    applyConstraintFactors();
    // A frozen axis stops now: the factors alone would only keep the solver from changing it.
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
    if (lifted) wakeUp();
}

Vector3 RigidBody::velocity() const {
    if (isSleeping()) return Vector3::zero();
    return fromBullet(body_->getLinearVelocity());
}

void RigidBody::setVelocity(const Vector3& metresPerSecond) {
    if (kinematic_) return;
    body_->setLinearVelocity(toBullet(metresPerSecond) * body_->getLinearFactor());
    wakeUp();
}

Vector3 RigidBody::angularVelocity() const {
    if (isSleeping()) return Vector3::zero();
    return fromBullet(body_->getAngularVelocity());
}

void RigidBody::setAngularVelocity(const Vector3& radiansPerSecond) {
    if (kinematic_) return;
    body_->setAngularVelocity(toBullet(radiansPerSecond) * body_->getAngularFactor());
    capAngularVelocity();
    wakeUp();
}

Vector3 RigidBody::position() const {
    return fromBullet(body_->getWorldTransform().getOrigin());
}

Quaternion RigidBody::rotation() const {
    return fromBullet(body_->getWorldTransform().getRotation());
}

void RigidBody::addForce(const Vector3& force, ForceMode mode) {
    // A zero push returns before wakeUp, so repeated calls with no force let the body fall asleep.
    if (kinematic_ || isZero(force)) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 m/s along the free axes.
            body_->setLinearVelocity(body_->getLinearVelocity() +
                                     toBullet(force / mass_) * body_->getLinearFactor());
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() +
                                     toBullet(force) * body_->getLinearFactor());
            break;
    }
    wakeUp();
}

void RigidBody::addRelativeForce(const Vector3& force, ForceMode mode) {
    // Turned into world axes now, so a queued force keeps this direction even if the node turns
    // before the step.
    addForce(node().rotation() * force, mode);
}

void RigidBody::addTorque(const Vector3& torque, ForceMode mode) {
    if (kinematic_ || isZero(torque)) return;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            // Bullet applies the inverse inertia and the angular factor here, whereas the velocity
            // change below has to apply the factor itself.
            body_->applyTorqueImpulse(toBullet(torque));
            capAngularVelocity();
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      toBullet(torque) * body_->getAngularFactor());
            capAngularVelocity();
            break;
    }
    wakeUp();
}

void RigidBody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    addTorque(node().rotation() * torque, mode);
}

bool RigidBody::isSleeping() const {
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::wakeUp() {
    if (kinematic_) return;
    // Forcing activation also restarts Bullet's deactivation timer, so the body gets a full quiet
    // period before it can sleep again.
    body_->activate(true);
}

void RigidBody::sleep() {
    if (kinematic_) return;
    // A push left in the queue would still act if the body were woken before the next step.
    pendingForce_ = pendingTorque_ = pendingAcceleration_ = pendingAngularAcceleration_ =
        Vector3::zero();
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::setSleepThresholds(float linearVelocity, float angularVelocity) {
    sleepVelocity_ = std::max(linearVelocity, 0.0f);
    sleepAngularVelocity_ = angularVelocity;
    body_->setSleepingThresholds(sleepVelocity_, sleepAngularVelocity());
}

float RigidBody::sleepAngularVelocity() const {
    if (sleepAngularVelocity_ >= 0) return sleepAngularVelocity_;
    // The defaults give 0.1 / 0.5 = 0.2 rad/s. The floor on the radius keeps the result finite for
    // a tiny shape.
    return sleepVelocity_ / std::max(shapeRadius_, 1e-3f);
}

Collider* RigidBody::colliderOfPart(int part) const {
    if (solids_.empty()) return nullptr;
    if (part < 0 || static_cast<size_t>(part) >= solids_.size()) return solids_.front();
    return solids_[static_cast<size_t>(part)];
}

PhysicsWorld* RigidBody::registeredWorld() const {
    if (!registered_) return nullptr;
    // With no current engine the result is null, so callers such as destroyed() skip the world.
    Engine* engine = Engine::current();
    return engine ? engine->service<PhysicsWorld>() : nullptr;
}

void RigidBody::applyMassProperties() {
    if (kinematic_) {
        // Mass 0 makes the inverse mass and inertia 0, so contacts and forces cannot move the
        // body.
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->updateInertiaTensor();
        return;
    }
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = body_->getCollisionShape();
    const bool emptyCompound = shape == compound_.get() && compound_->getNumChildShapes() == 0;
    if (emptyCompound) {
        // No solid shape: a solid ball of the default size stands in.
        const float moment = 0.4f * mass_ * shapeRadius_ * shapeRadius_;
        inertia.setValue(moment, moment, moment);
    } else {
        shape->calculateLocalInertia(mass_, inertia);
    }
    body_->setMassProps(mass_, inertia);
    // setMassProps sets the local inertia; the world-space tensor has to be recomputed from it and
    // the current rotation.
    body_->updateInertiaTensor();
}

void RigidBody::applyConstraintFactors() {
    using C = RigidBodyConstraints;
    body_->setLinearFactor(toBullet(
        factorsOf(constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ)));
    body_->setAngularFactor(toBullet(
        factorsOf(constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ)));
}

void RigidBody::prepareStep(float seconds) {
    // Has to run before stepStartVelocity_ is overwritten, as it keeps the value from the previous
    // call.
    contactVelocity_ = stepStartVelocity_;
    wasSleeping_ = isSleeping();
    stepStartVelocity_ = wasSleeping_ ? Vector3::zero() : fromBullet(body_->getLinearVelocity());
    if (kinematic_ || wasSleeping_) {
        pendingForce_ = pendingTorque_ = pendingAcceleration_ = pendingAngularAcceleration_ =
            Vector3::zero();
        return;
    }
    btVector3 linear = body_->getLinearVelocity();
    btVector3 angular = body_->getAngularVelocity();
    // Drag acts before this step's pushes are added, so their gain is not damped. Drag 1 and a
    // step of 0.02 s turn 10 m/s into 10 / 1.02, about 9.8.
    if (drag_ > 0) linear *= 1.0f / (1.0f + drag_ * seconds);
    if (angularDrag_ > 0) angular *= 1.0f / (1.0f + angularDrag_ * seconds);
    // Accelerations do not depend on mass, so they go in as velocity. setLinearVelocity ignores
    // the factors, hence the explicit multiplication.
    linear += toBullet(pendingAcceleration_ * seconds) * body_->getLinearFactor();
    angular += toBullet(pendingAngularAcceleration_ * seconds) * body_->getAngularFactor();
    body_->setLinearVelocity(linear);
    body_->setAngularVelocity(angular);
    // Bullet scales these by the factors and clears them after the step.
    body_->applyCentralForce(toBullet(pendingForce_));
    body_->applyTorque(toBullet(pendingTorque_));
    // Without this the same pushes would act again in the next step.
    pendingForce_ = pendingTorque_ = pendingAcceleration_ = pendingAngularAcceleration_ =
        Vector3::zero();
    capAngularVelocity();
}

void RigidBody::capAngularVelocity() {
    const btVector3 angular = body_->getAngularVelocity();
    const float speed = angular.length();
    if (speed > maxAngularVelocity_ && speed > 0) {
        // Shortens the vector but keeps its axis: 14 rad/s under a cap of 7 is multiplied by 0.5.
        body_->setAngularVelocity(angular * (maxAngularVelocity_ / speed));
    }
}

void RigidBody::attached() {
    if (Engine* engine = Engine::current()) engine->ensureService<PhysicsWorld>().addBody(*this);
}

void RigidBody::destroyed() {
    if (auto* world = registeredWorld()) world->removeBody(*this);
}

void RigidBody::activeChanged(bool /*active*/) {
    if (auto* world = registeredWorld()) world->rebuildBody(*this);
}

}  // namespace platform
