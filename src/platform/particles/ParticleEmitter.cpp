#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

// A frame length that float holds slightly short (0.7 s is 0.69999999 s) must still give the
// whole number of particles the rate asks for; no rate and frame length that a game uses come
// closer than this to a whole particle without meaning to.
constexpr double kWholeParticleTolerance = 1e-4;

// Seconds. A lifetime that is a whole number of frames must end on that frame, although summing
// float frame lengths leaves a few tenths of a microsecond over (1 s at 60 frames a second).
constexpr float kLifetimeTolerance = 1e-5f;

bool isOver(const Particle& particle) {
    return particle.remainingLifetime <= kLifetimeTolerance;
}

// Metres around a frame's particle moves in the box of their ray batch.
constexpr float kBatchRoom = 0.01f;

Vector3 lowest(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 highest(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// SplitMix64's finaliser: spreads a counter over all bits.
uint64_t mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Needs a current engine, since the pointer is dereferenced unchecked; emit tests for one before
// making particles.
Random& randomSource() {
    return Engine::current()->random();
}

}  // namespace

void ParticleEmitter::setMaxParticles(int count) {
    maxParticles_ = std::max(0, count);
    // New particles are appended, so cutting the end of the vector drops the newest. The emission
    // code relies on the live count never being above the cap when it works out the room left.
    if (particleCount() > maxParticles_) particles_.resize(static_cast<size_t>(maxParticles_));
}

void ParticleEmitter::setPlayOnAwake(bool play) {
    playOnAwake_ = play;
    // Once the emitter has started, only the stored setting changes and the current playing state
    // stays.
    if (!started_) playing_ = play;
}

void ParticleEmitter::play() {
    started_ = true;
    // Playing again while already playing keeps the fraction of a particle owed so far.
    if (playing_) return;
    playing_ = true;
    emissionDue_ = 0.0;
}

void ParticleEmitter::stop() {
    started_ = true;
    playing_ = false;
    emissionDue_ = 0.0;
}

void ParticleEmitter::clear() {
    particles_.clear();
}

void ParticleEmitter::emit(int count) {
    emit(EmitParams{}, count);
}

void ParticleEmitter::emit(const EmitParams& params, int count) {
    if (isDestroyed() || !Engine::current()) return;
    const Frame frame = currentFrame();
    // A negative count or a full emitter gives a room of 0 or less, and the loop then adds
    // nothing.
    const int room = std::min(count, maxParticles_ - particleCount());
    for (int index = 0; index < room; ++index)
        particles_.push_back(makeParticle(params, frame));
}

int ParticleEmitter::getParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return particleCount();
}

int ParticleEmitter::getParticles(std::span<Particle> out) const {
    const size_t copied = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), copied, out.begin());
    return static_cast<int>(copied);
}

void ParticleEmitter::setParticles(std::span<const Particle> particles) {
    const size_t kept = std::min(particles.size(), static_cast<size_t>(maxParticles_));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(kept));
}

void ParticleEmitter::carryParticles(const Vector3& offset, Carry how) {
    if (simulationSpace_ != SimulationSpace::World) return;
    if (how == Carry::Swept) {
        carried_ += offset;
        return;
    }
    for (Particle& particle : particles_)
        particle.position += offset;
}

Vector3 ParticleEmitter::toWorldPoint(const Vector3& point) const {
    if (simulationSpace_ == SimulationSpace::World) return point;
    // The node's scale is left out because local particles are stored with the scale already
    // applied to their start position.
    return node().position() + node().rotation() * point;
}

Vector3 ParticleEmitter::toWorldDirection(const Vector3& direction) const {
    if (simulationSpace_ == SimulationSpace::World) return direction;
    return node().rotation() * direction;
}

int ParticleEmitter::getCollisionEvents(const SceneObject& other,
                                        std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (const ParticleCollisionEvent& event : collisionEvents_) {
        if (event.other.get() == &other) out.push_back(event);
    }
    return static_cast<int>(out.size());
}

void ParticleEmitter::advance(float seconds, std::span<const WindField> winds) {
    started_ = true;
    collisionEvents_.clear();
    const Frame frame = currentFrame();
    const Vector3 gravity = frame.fromWorld(Vector3::down() * (kGravity * gravityModifier_));
    const bool windy =
        externalForces_.enabled && externalForces_.multiplier != 0.0f && !winds.empty();
    const PhysicsWorld* world = collision_.enabled ? physicsWorld() : nullptr;
    // The carry asked for since the last advance goes into this one's moves.
    const Vector3 carry = std::exchange(carried_, Vector3::zero());
    // Stopped time (a paused game) moves no particle by itself: the winds need not be worked
    // out, and a carry has no move to join.
    if (seconds <= 0.0f) {
        if (carry != Vector3::zero()) carryParticles(carry, Carry::AtOnce);
        emitFromRate(seconds, frame);
        return;
    }
    // Every particle's move first, then the moves along the rays of one batch around them all.
    steps_.assign(particles_.size(), Vector3::zero());
    Vector3 low{}, high{};
    bool anyMove = false;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        particle.remainingLifetime -= seconds;
        if (isOver(particle)) continue;
        const Vector3 at =
            frame.local ? frame.origin + frame.rotation * particle.position : particle.position;
        Vector3 acceleration = gravity;
        if (windy) {
            Vector3 wind;
            for (const WindField& field : winds)
                wind += field.accelerationAt(at, particle.randomSeed);
            acceleration += frame.fromWorld(wind * externalForces_.multiplier);
        }
        // Velocity first, then position (semi-implicit Euler): steady under strong forces.
        particle.velocity += acceleration * seconds;
        const Vector3 step = particle.velocity * seconds + carry;
        steps_[i] = step;
        if (!world || !(step.sqrLength() > 0.0f)) continue;
        const Vector3 end = at + frame.toWorld(step);
        if (!anyMove) low = high = at;
        anyMove = true;
        low = lowest(lowest(low, at), end);
        high = highest(highest(high, at), end);
    }
    std::optional<RayBatch> rays;
    if (anyMove) {
        // A little room around the moves, for the rounding of each ray's end.
        const Vector3 room{kBatchRoom, kBatchRoom, kBatchRoom};
        rays = world->rayBatch(low - room, high + room, collision_.collidesWith);
    }
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        if (isOver(particle)) continue;
        if (rays && steps_[i].sqrLength() > 0.0f) {
            moveColliding(particle, steps_[i], frame, *rays);
        } else {
            particle.position += steps_[i];
        }
    }
    std::erase_if(particles_, isOver);
    emitFromRate(seconds, frame);
}

void ParticleEmitter::attached() {
    if (Engine* engine = Engine::current()) engine->ensureService<ParticleSystem>().add(*this);
}

void ParticleEmitter::destroyed() {
    if (Engine* engine = Engine::current()) {
        // Undoes the registration made on attaching; the service is only looked up here, and may
        // be absent.
        if (auto* system = engine->service<ParticleSystem>()) system->remove(*this);
    }
}

ParticleEmitter::Frame ParticleEmitter::currentFrame() const {
    const Quaternion rotation = node().rotation();
    return {.origin = node().position(),
            .rotation = rotation,
            .inverseRotation = rotation.inverse(),
            .local = simulationSpace_ == SimulationSpace::Local};
}

Particle ParticleEmitter::makeParticle(const EmitParams& params, const Frame& frame) {
    Random& random = randomSource();
    Particle particle;
    ParticleShape::Sample start{Vector3::zero(), Vector3::forward()};
    // The shape is sampled if either value is missing, so giving only a position still takes the
    // shape's draws for the direction.
    if (!params.position || !params.velocity) start = shape_.sample(random);
    if (params.position) {
        particle.position = *params.position;
    } else {
        // Scale applies to the start point only, before any rotation. With scale 2, no rotation
        // and origin (10, 0, 0), shape point (1, 0, 0) becomes (2, 0, 0) in Local space and (12,
        // 0, 0) in World space.
        const Vector3 inFrame = Vector3::scale(start.position, node().lossyScale());
        particle.position = frame.local ? inFrame : frame.origin + frame.fromEmitter(inFrame);
    }
    particle.velocity = params.velocity
                            ? *params.velocity
                            : frame.fromEmitter(start.direction) * startSpeed_.draw(random);
    particle.startLifetime =
        params.startLifetime ? *params.startLifetime : startLifetime_.draw(random);
    particle.remainingLifetime = particle.startLifetime;
    particle.size = params.startSize ? *params.startSize : startSize_.draw(random);
    particle.color = params.startColor ? *params.startColor : startColor_;
    particle.randomSeed = nextSeed();
    return particle;
}

void ParticleEmitter::emitFromRate(float seconds, const Frame& frame) {
    if (!playing_ || !emission_.enabled) {
        // Nothing builds up while emission is off, so switching it on again causes no burst.
        emissionDue_ = 0.0;
        return;
    }
    emissionDue_ += static_cast<double>(std::max(0.0f, emission_.rateOverTime)) * seconds;
    // At 10 a second, 0.25 s owes 2.5: 2 are emitted and 0.5 is carried over. A sum of 6.9999999
    // counts as 7, and the slightly negative remainder is then clamped to 0.
    const double whole = std::floor(emissionDue_ + kWholeParticleTolerance);
    emissionDue_ = std::max(0.0, emissionDue_ - whole);
    const double room = static_cast<double>(maxParticles_ - particleCount());
    // The smaller value is taken while still in double, so a huge sum is limited before the cast
    // to int. Particles beyond the room were already subtracted from the sum and are not made up
    // later.
    const int count = static_cast<int>(std::min(whole, room));
    for (int index = 0; index < count; ++index)
        particles_.push_back(makeParticle(EmitParams{}, frame));
}

uint32_t ParticleEmitter::nextSeed() {
    // The object's serial and a running count form the seed without a draw from the engine's
    // random source, so seeding does not shift other random values.
    return static_cast<uint32_t>(mix((object().serial() << 32) ^ emittedCount_++));
}

}  // namespace platform
