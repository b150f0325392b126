// A particle emitter: makes particles on its own at a rate while it plays (and by hand, in bursts),
// moves them under gravity and wind, ends them when their lifetime runs out and, with collision
// on, stops them at colliders of the 3D physics world.
//
// Emitters advance in the particle phase of the frame (ParticleSystem) by the scaled frame time, so
// a time scale of 0 holds them; an emitter on an inactive object does not advance at all, and its
// particles wait where they are. Within an advance: every live particle ages by the frame, dies
// when its remaining lifetime reaches 0, otherwise accelerates and moves (and may hit something);
// then the frame's share of the emission rate is added to a running sum and its whole part is
// emitted at the emitter's present place, so new particles first move in the next advance. The
// live count never exceeds maxParticles: emission beyond it is dropped.
//
// Simulation space: in World space particles are kept in world coordinates and stay behind when the
// emitter moves; in Local space they are kept in the emitter's frame (its position and rotation,
// not its scale) and move with it. The node's scale stretches the shape, never the particles.
// World-space particles can be carried by hand instead (carryParticles): a rain that falls around
// a moving view goes where the view goes, but its drops do not turn with the view.
//
// Random values (shape points, random start values) come from the engine's seeded source, drawn
// for each particle in the order shape, speed, lifetime, size; constant values draw nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/math/Quaternion.h"
#include "platform/particles/EmitParams.h"
#include "platform/particles/MinMax.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleCollision.h"
#include "platform/particles/ParticleCollisionEvent.h"
#include "platform/particles/ParticleEmission.h"
#include "platform/particles/ParticleExternalForces.h"
#include "platform/particles/ParticleRenderer.h"
#include "platform/particles/ParticleShape.h"
#include "platform/particles/WindField.h"

namespace platform {

class PhysicsWorld;
class RayBatch;

enum class SimulationSpace { Local, World };

class ParticleEmitter : public Component {
  public:
    // Metres per second squared, scaled by gravityModifier.
    static constexpr float kGravity = 9.81f;

    const char* kindName() const override { return "ParticleEmitter"; }

    // Lowering the cap below the live count ends the newest particles at once.
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int count);
    // Seconds.
    const MinMax& startLifetime() const { return startLifetime_; }
    void setStartLifetime(MinMax seconds) { startLifetime_ = seconds; }
    // Metres per second, along the shape's direction.
    const MinMax& startSpeed() const { return startSpeed_; }
    void setStartSpeed(MinMax metresPerSecond) { startSpeed_ = metresPerSecond; }
    // Metres.
    const MinMax& startSize() const { return startSize_; }
    void setStartSize(MinMax metres) { startSize_ = metres; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    // 0 leaves particles untouched by gravity, 1 gives them kGravity.
    float gravityModifier() const { return gravityModifier_; }
    void setGravityModifier(float factor) { gravityModifier_ = factor; }
    SimulationSpace simulationSpace() const { return simulationSpace_; }
    void setSimulationSpace(SimulationSpace space) { simulationSpace_ = space; }
    // Whether the emitter plays from its creation; set before it first advances.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play);

    ParticleEmission& emission() { return emission_; }
    const ParticleEmission& emission() const { return emission_; }
    ParticleShape& shape() { return shape_; }
    const ParticleShape& shape() const { return shape_; }
    ParticleRenderer& renderer() { return renderer_; }
    const ParticleRenderer& renderer() const { return renderer_; }
    ParticleCollision& collision() { return collision_; }
    const ParticleCollision& collision() const { return collision_; }
    ParticleExternalForces& externalForces() { return externalForces_; }
    const ParticleExternalForces& externalForces() const { return externalForces_; }

    // Starts emitting at the rate (live particles are kept). Stopping ends the emission only:
    // live particles play out their lifetimes.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Ends every live particle at once.
    void clear();

    // Emits particles now, playing or not, up to the cap; on a destroyed emitter nothing happens.
    void emit(int count);
    void emit(const EmitParams& params, int count = 1);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles, oldest first.
    std::span<const Particle> particles() const { return particles_; }
    // Copies the live particles (out is resized to hold them); returns their number.
    int getParticles(std::vector<Particle>& out) const;
    // Copies as many live particles as fit; returns how many were copied.
    int getParticles(std::span<Particle> out) const;
    // Replaces the live particles (up to the cap) with these.
    void setParticles(std::span<const Particle> particles);

    // How a carry moves the particles: Swept adds the offset to each particle's move in the next
    // advance (with collision on, a particle carried into a collider stops on it, as if it had
    // fallen there); AtOnce puts them there now, past whatever lies between (a cut to another
    // place, where a sweep would land them on everything on the way).
    enum class Carry { Swept, AtOnce };
    // Moves every live particle by a world offset, as when the place the emitter serves (the
    // view it rains around) moves. World space only: particles in Local space move with the
    // emitter already.
    void carryParticles(const Vector3& offset, Carry how);

    // A point or direction of the simulation space in world space.
    Vector3 toWorldPoint(const Vector3& point) const;
    Vector3 toWorldDirection(const Vector3& direction) const;

    // The hits of the latest advance, and those with colliders on one scene object (out is
    // replaced); returns the number of the latter.
    std::span<const ParticleCollisionEvent> collisionEvents() const { return collisionEvents_; }
    int getCollisionEvents(const SceneObject& other,
                           std::vector<ParticleCollisionEvent>& out) const;

    // ParticleSystem use: one advance of the given scaled seconds under the given winds, and
    // afterwards the collision messages of that advance.
    void advance(float seconds, std::span<const WindField> winds);
    void sendCollisionMessages();

  protected:
    void attached() override;
    void destroyed() override;

  private:
    // The emitter's place for one advance.
    struct Frame {
        Vector3 origin;
        Quaternion rotation;
        Quaternion inverseRotation;
        bool local = true;
        // Simulation space to world space, and back.
        Vector3 toWorld(const Vector3& direction) const {
            return local ? rotation * direction : direction;
        }
        Vector3 fromWorld(const Vector3& direction) const {
            return local ? inverseRotation * direction : direction;
        }
        // The emitter's own axes to simulation space.
        Vector3 fromEmitter(const Vector3& direction) const {
            return local ? direction : rotation * direction;
        }
    };
    Frame currentFrame() const;
    Particle makeParticle(const EmitParams& params, const Frame& frame);
    void emitFromRate(float seconds, const Frame& frame);
    uint32_t nextSeed();
    // The physics world that collisions test against, or null when there is none.
    static const PhysicsWorld* physicsWorld();
    // Moves a particle by step (simulation space) unless it hits a collider on the way; records
    // the hit and changes the particle's velocity, position and lifetime for it. The rays are
    // those of a batch around every particle's move of the frame.
    void moveColliding(Particle& particle, const Vector3& step, const Frame& frame,
                       const RayBatch& rays);

    int maxParticles_ = 1000;
    MinMax startLifetime_ = MinMax::constant(5.0f);
    MinMax startSpeed_ = MinMax::constant(5.0f);
    MinMax startSize_ = MinMax::constant(1.0f);
    Color startColor_;
    float gravityModifier_ = 0.0f;
    SimulationSpace simulationSpace_ = SimulationSpace::Local;
    bool playOnAwake_ = true;

    ParticleEmission emission_;
    ParticleShape shape_;
    ParticleRenderer renderer_;
    ParticleCollision collision_;
    ParticleExternalForces externalForces_;

    bool playing_ = true;
    // Set once play or stop was asked for or the emitter advanced; playOnAwake no longer applies.
    bool started_ = false;
    // Particles owed by the rate but not yet emitted, in [0, 1) between advances.
    double emissionDue_ = 0.0;
    // The swept carry that the next advance adds to every particle's move (world space).
    Vector3 carried_{};
    uint64_t emittedCount_ = 0;
    std::vector<Particle> particles_;
    // Each particle's move of the frame being advanced (simulation space), kept between frames
    // so that its room is not allocated again.
    std::vector<Vector3> steps_;
    std::vector<ParticleCollisionEvent> collisionEvents_;
};

}  // namespace platform
