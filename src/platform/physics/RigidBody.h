// A rigid body: moves its scene object's node under gravity, forces and contacts. Its shape is
// made of the solid colliders on its object and below it (down to another rigid body).
//
// Units: kilograms, metres, seconds, radians. Vectors are in world axes unless a name says
// "relative" (the body's own axes, as its node is turned now).
//
// Drag works as velocity *= 1 / (1 + drag * step) before every physics step (angular drag alike),
// so a drag of 0 keeps the velocity and a force's gain is exactly force * step / mass.
//
// Sleeping: a body slower than its sleep thresholds for gDeactivationTime (the world sets about
// 0.4 s) goes to sleep and then reads exactly zero velocities. The linear threshold is 0.1 m/s; the
// angular one, unless set, is that linear speed at the edge of the body's shape (0.1 / radius),
// so a slowly rolling ball falls asleep as soon as a sliding one would. Setting a velocity,
// adding a force or lifting constraints wakes the body.
//
// Spin is capped at maxAngularVelocity (7 rad/s unless raised, as game engines usually do): a
// small ball that must roll fast without sliding needs a higher cap.
//
// Moving the node (Node::setPosition and the like) teleports the body at the next physics step
// or query, keeping its velocity; a kinematic body follows its node every step and pushes
// dynamic bodies aside.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/BulletObjectOwner.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidBodyConstraints.h"

class btRigidBody;
class btCompoundShape;

namespace platform {

class Collider;
class PhysicsWorld;

class RigidBody : public Component {
  public:
    // A game engine's usual cap on spin, in radians per second; raise it for small bodies that
    // must roll fast without sliding.
    static constexpr float kDefaultMaximumAngularVelocity = 7.0f;
    static constexpr float kDefaultSleepVelocity = 0.1f;

    RigidBody();
    ~RigidBody() override;
    const char* kindName() const override { return "RigidBody"; }

    float mass() const { return mass_; }
    // Kilograms; values below 1e-7 are taken as 1e-7.
    void setMass(float kilograms);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);

    RigidBodyConstraints constraints() const { return constraints_; }
    // Frozen axes stop at once (their velocity becomes zero); lifting a constraint wakes the body.
    void setConstraints(RigidBodyConstraints constraints);

    // Exactly zero while the body sleeps.
    Vector3 velocity() const;
    void setVelocity(const Vector3& metresPerSecond);
    Vector3 angularVelocity() const;
    // Capped at maxAngularVelocity.
    void setAngularVelocity(const Vector3& radiansPerSecond);
    // Where the simulation has the body (its node shows the same after every step).
    Vector3 position() const;
    Quaternion rotation() const;

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // The force in the body's own axes (x right, y up, z forward of its node).
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    // Puts the body to sleep at once, with zero velocities, until something wakes it.
    void sleep();
    float sleepVelocity() const { return sleepVelocity_; }
    // The linear threshold in metres per second; the angular one in radians per second, or
    // negative to derive it from the linear one and the shape's size.
    void setSleepThresholds(float linearVelocity, float angularVelocity = -1.0f);
    float sleepAngularVelocity() const;

    // World use: the solid collider that is the given part of the body's shape (the first one
    // for a part Bullet does not number).
    Collider* colliderOfPart(int part) const;

  protected:
    void attached() override;
    void destroyed() override;
    void activeChanged(bool active) override;

  private:
    friend class PhysicsWorld;

    // The world that holds the body, once it has registered.
    PhysicsWorld* registeredWorld() const;
    // Mass and inertia from the current shape (none for a kinematic body).
    void applyMassProperties();
    void applyConstraintFactors();
    // Drag, pending forces and the spin cap, before a physics step of the given length.
    void prepareStep(float seconds);
    void capAngularVelocity();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    float maxAngularVelocity_ = kDefaultMaximumAngularVelocity;
    RigidBodyConstraints constraints_ = RigidBodyConstraints::None;
    float sleepVelocity_ = kDefaultSleepVelocity;
    float sleepAngularVelocity_ = -1.0f;

    // Force-mode pushes wait for the next step, in world axes.
    Vector3 pendingForce_;
    Vector3 pendingTorque_;
    Vector3 pendingAcceleration_;
    Vector3 pendingAngularAcceleration_;

    // Kept by the world: the Bullet body, the compound shape that joins several colliders (or an
    // empty one for a body with no solid collider), the solid colliders in part order, where the
    // node was left, and the radius of the shape's bounding sphere.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> solids_;
    BulletObjectOwner owner_;
    bool registered_ = false;
    bool inWorld_ = false;
    Vector3 placedPosition_;
    Quaternion placedRotation_;
    // The node change stamp up to which the placed pose is known to match the node; 0 after the
    // body is rebuilt.
    uint64_t syncedStamp_ = 0;
    float shapeRadius_ = 0.5f;
    // Taken before each step: the velocity then, and the one before the previous step, which is
    // what a contact found in this step reports (Bullet finds a touch at the start of the step
    // after the one in which it happened); and whether it slept.
    Vector3 stepStartVelocity_;
    Vector3 contactVelocity_;
    bool wasSleeping_ = false;
};

}  // namespace platform
