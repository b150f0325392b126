// Particle emitters: exact particle counts from a rate over frames, the cap, lifetimes, bursts
// and their values, read-back and write-back, stop and play, the renderer switch, simulation
// spaces, shapes, inactive objects and time scale 0, and bit-for-bit repeatable runs.
#include "platform/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ParticleFixture.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {
namespace {

using fixtures::kFrame;
using fixtures::ParticleFixture;

// kFrame is a sixtieth of a second, so each expected count is the whole part of rate times elapsed
// time: 90 a second makes 1.5 a frame, giving 1 particle after one frame and 3 after two, while 25
// a second over 6 frames comes to 2.5 and gives 2.
TEST(ParticleEmitter, TheRateGivesExactCountsOverFrames) {
    struct Case {
        float rate;
        float frameSeconds;
        int frames;
        int expected;
    };
    // 40 x 0.175 s: float holds 0.175 slightly short, so a plain floor of the sum would give 6.
    const Case cases[] = {{10, kFrame, 60, 10}, {1000, kFrame, 60, 1000}, {90, kFrame, 1, 1},
                          {90, kFrame, 2, 3},   {25, kFrame, 6, 2},       {7, kFrame, 600, 70},
                          {40, 0.175f, 1, 7},   {40, 0.175f, 20, 140},    {0, kFrame, 60, 0},
                          {3, 0.25f, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + "/s over " + std::to_string(c.frames) +
                     " frames of " + std::to_string(c.frameSeconds) + " s");
        // A new fixture for each case starts with no live particles and no fraction owed from the
        // case before.
        ParticleFixture fixture;
        // The cap stands far above the largest expected count, 1000, so that the rate alone
        // decides the result.
        fixture.emitter.setMaxParticles(100000);
        fixture.emitter.emission().enabled = true;
        fixture.emitter.emission().rateOverTime = c.rate;
        fixture.frames(c.frames, c.frameSeconds);
        EXPECT_EQ(fixture.emitter.particleCount(), c.expected);
    }
}

// The emitter adds rate times frame time to what it still owes and makes the whole particles in
// the sum. The owed part must survive a new rate: 0.5 makes none, 0.5 + 1 makes one and leaves
// 0.5, and 0.5 + 1.5 makes two more.
TEST(ParticleEmitter, ARateChangeKeepsTheFractionOwed) {
    ParticleFixture fixture;
    fixture.emitter.emission().enabled = true;
    fixture.emitter.emission().rateOverTime = 30;  // half a particle a frame
    fixture.frames(1);
    EXPECT_EQ(fixture.emitter.particleCount(), 0);
    fixture.emitter.emission().rateOverTime = 60;  // one a frame, plus the half owed
    fixture.frames(1);
    EXPECT_EQ(fixture.emitter.particleCount(), 1);
    fixture.emitter.emission().rateOverTime = 90;  // one and a half, plus the half still owed
    fixture.frames(1);
    // This is the check that catches a lost fraction. If a rate change reset the debt, the second
    // count would still be 1, but this one would be 2.
    EXPECT_EQ(fixture.emitter.particleCount(), 3);
}

// Particles come in by four routes here: the rate, a burst with values, a plain burst and a
// write-back. The cap must hold for each of them, and the surplus is dropped without an error.
TEST(ParticleEmitter, TheLiveCountNeverExceedsMaxParticles) {
    ParticleFixture fixture;
    ParticleEmitter& emitter = fixture.emitter;
    emitter.setMaxParticles(50);
    emitter.emission().enabled = true;
    emitter.emission().rateOverTime = 1000;
    fixture.frames(10);
    // Ten frames at 1000 a second ask for about 166 particles, so the cap is reached after roughly
    // three frames and turns the rest away.
    EXPECT_EQ(emitter.particleCount(), 50);
    emitter.emit(EmitParams{.position = Vector3{1, 2, 3}}, 5);
    EXPECT_EQ(emitter.particleCount(), 50);

    // Lowering the cap ends the newest; room made by the cap comes back to the rate.
    emitter.setMaxParticles(20);
    // No frame runs between the new cap and this check, so the surplus must go within the setter
    // itself, not at the next advance.
    EXPECT_EQ(emitter.particleCount(), 20);
    emitter.emission().enabled = false;
    // Emptying the emitter first lets the next burst cross the cap midway: of the 30 asked for, 20
    // are made and 10 are not.
    emitter.clear();
    emitter.emit(30);
    EXPECT_EQ(emitter.particleCount(), 20);
    std::vector<Particle> many(40);
    // A write-back is cut to the cap as well. The count is read before any frame, so the lifetimes
    // in these default particles play no part.
    emitter.setParticles(many);
    EXPECT_EQ(emitter.particleCount(), 20);
}

TEST(ParticleEmitter, ParticlesEndWhenTheirLifetimeRunsOut) {
    ParticleFixture fixture;
    ParticleEmitter& emitter = fixture.emitter;
    emitter.setStartLifetime(MinMax::constant(0.5f));
    emitter.emit(3);
    // A quarter and a half are exact in binary, so two steps take the lifetime from 0.5 to 0.25 to
    // exactly 0. A particle with nothing left has ended; it does not wait to drop below zero.
    fixture.frames(1, 0.25f);
    ASSERT_EQ(emitter.particleCount(), 3);
    EXPECT_FLOAT_EQ(emitter.particles()[0].remainingLifetime, 0.25f);
    fixture.frames(1, 0.25f);
    EXPECT_EQ(emitter.particleCount(), 0);

    // Random lifetimes: each within the range, not all alike, and each ends on its own frame.
    emitter.setStartLifetime({0.1f, 1.0f});
    emitter.emit(100);
    // The two extremes start at the opposite ends of the range, so the first particle already
    // replaces them unless it lies on an end.
    float shortest = 1.0f;
    float longest = 0.1f;
    for (const Particle& particle : emitter.particles()) {
        EXPECT_GE(particle.startLifetime, 0.1f);
        EXPECT_LE(particle.startLifetime, 1.0f);
        // The burst is read before any frame, so no time has been taken off yet.
        EXPECT_EQ(particle.remainingLifetime, particle.startLifetime);
        shortest = std::min(shortest, particle.startLifetime);
        longest = std::max(longest, particle.startLifetime);
    }
    // The range is 0.9 s wide. Particles sharing one drawn lifetime would give a spread of 0.
    EXPECT_GT(longest - shortest, 0.5f);
    // Thirty frames are half a second, so the survivors are those that started with more than
    // that. The small tolerance below allows for rounding in thirty subtractions.
    fixture.frames(30);
    EXPECT_GT(emitter.particleCount(), 0);
    EXPECT_LT(emitter.particleCount(), 100);
    for (const Particle& particle : emitter.particles())
        EXPECT_GT(particle.startLifetime, 0.5f - 1e-4f);
    // This brings the total to 61 frames, one more than the longest lifetime of 1 s needs, so that
    // rounding cannot leave a particle alive.
    fixture.frames(31);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST(ParticleEmitter, ABurstsValuesReadBackAndMoveOn) {
    ParticleFixture fixture;
    ParticleEmitter& emitter = fixture.emitter;
    const Color red{1, 0, 0, 1};
    emitter.emit(EmitParams{.position = Vector3{1, 2, 3},
                            .velocity = Vector3{0.5f, 2, -1},
                            .startLifetime = 0.75f,
                            .startSize = 0.08f,
                            .startColor = red},
                 3);
    std::vector<Particle> read;
    // The vector starts empty and is sized by the call, unlike the span form, which fills a buffer
    // the caller has sized.
    ASSERT_EQ(emitter.getParticles(read), 3);
    ASSERT_EQ(read.size(), 3u);
    for (const Particle& particle : read) {
        EXPECT_EQ(particle.position, (Vector3{1, 2, 3}));
        EXPECT_EQ(particle.velocity, (Vector3{0.5f, 2, -1}));
        EXPECT_EQ(particle.startLifetime, 0.75f);
        EXPECT_EQ(particle.remainingLifetime, 0.75f);
        EXPECT_EQ(particle.size, 0.08f);
        EXPECT_EQ(particle.color, red);
    }
    // Particles of one burst share every value given above but not their seed, which is what lets
    // the wind give each its own gust.
    EXPECT_NE(read[0].randomSeed, read[1].randomSeed);

    fixture.frames(1);
    const Particle moved = emitter.particles()[0];
    // No gravity or wind is set up in this test, so the velocity stays as given and one frame adds
    // velocity times frame time.
    EXPECT_EQ(moved.position, (Vector3{1, 2, 3} + Vector3{0.5f, 2, -1} * kFrame));
    EXPECT_FLOAT_EQ(moved.remainingLifetime, 0.75f - kFrame);

    // Values left out come from the emitter's start values.
    emitter.clear();
    emitter.setStartSize(MinMax::constant(0.3f));
    emitter.setStartColor(Color{0, 0, 1, 1});
    emitter.emit(EmitParams{.position = Vector3{0, 5, 0}});
    ASSERT_EQ(emitter.particleCount(), 1);
    EXPECT_EQ(emitter.particles()[0].size, 0.3f);
    // This test sets no start lifetime, so 100 s is what the fixture's emitter begins with. It
    // also keeps particles alive through tests that do not set one, such as the 10 s rate case.
    EXPECT_EQ(emitter.particles()[0].startLifetime, 100.0f);
    EXPECT_EQ(emitter.particles()[0].color, (Color{0, 0, 1, 1}));
}

TEST(ParticleEmitter, ParticlesWrittenBackReplaceTheLiveOnes) {
    ParticleFixture fixture;
    ParticleEmitter& emitter = fixture.emitter;
    emitter.emit(EmitParams{.position = Vector3{0, 10, 0}}, 3);
    // The buffer is larger than the live count on purpose: only the returned number of entries is
    // filled, and the rest stay default particles.
    std::vector<Particle> work(8);
    const int count = emitter.getParticles(std::span<Particle>(work));
    ASSERT_EQ(count, 3);
    work[0].velocity = {0, -6, 0};
    work[1].remainingLifetime = 0;  // ends at the next advance
    work[2].size = 2;
    // Only the filled entries go back. Handing over the whole buffer would make the five unused
    // ones live too.
    emitter.setParticles(std::span<const Particle>(work).first(static_cast<size_t>(count)));
    fixture.frames(1);
    // The particle with no lifetime left is gone and the others keep their order, so what was
    // work[2] is now at index 1. The first has fallen by 6 / 60, from 10 to 9.9.
    ASSERT_EQ(emitter.particleCount(), 2);
    EXPECT_EQ(emitter.particles()[0].position, (Vector3{0, 10 - 6 * kFrame, 0}));
    EXPECT_EQ(emitter.particles()[1].size, 2.0f);

    // A span shorter than the live count takes only what fits.
    Particle one[1];
    // Two particles are live, but the result is the number copied, not the number alive.
    EXPECT_EQ(emitter.getParticles(std::span<Particle>(one)), 1);
    EXPECT_EQ(one[0].position, emitter.particles()[0].position);
}

TEST(ParticleEmitter, StopEndsEmissionButLiveParticlesPlayOut) {
    ParticleFixture fixture;
    ParticleEmitter& emitter = fixture.emitter;
    emitter.setStartLifetime(MinMax::constant(1.0f));
    emitter.emission().enabled = true;
    emitter.emission().rateOverTime = 60;
    EXPECT_TRUE(emitter.isPlaying());
    fixture.frames(10);
    ASSERT_EQ(emitter.particleCount(), 10);

    // The last one was made in frame 10 and lives 1 s: exactly 60 frames more.
    emitter.stop();
    EXPECT_FALSE(emitter.isPlaying());
    fixture.frames(50);
    // A particle is not aged in the frame that makes it, so one made in frame k ends in frame k +
    // 60. This is frame 60, and the oldest, from frame 1, still has one frame to go.
    EXPECT_EQ(emitter.particleCount(), 10);
    fixture.frames(9);
    // Frames 61 to 69 have each ended one particle, in the order they were made.
    EXPECT_EQ(emitter.particleCount(), 1);
    fixture.frames(1);
    EXPECT_EQ(emitter.particleCount(), 0);

    emitter.play();
    EXPECT_TRUE(emitter.isPlaying());
    fixture.frames(5);
    // One particle a frame and no more: the 60 frames spent stopped are not made up after play().
    EXPECT_EQ(emitter.particleCount(), 5);

    // An emitter made not to play on awake waits for play().
    ParticleEmitter& later = fixture.addEmitter("Later");
    // This is set before the new emitter has been through a frame.
    later.setPlayOnAwake(false);
    later.emission().enabled = true;
    later.emission().rateOverTime = 60;
    fixture.frames(5);
    EXPECT_FALSE(later.isPlaying());
    EXPECT_EQ(later.particleCount(), 0);
}

TEST(ParticleEmitter, TheRendererSwitchLeavesTheSimulationRunning) {
    ParticleFixture fixture;
    ParticleEmitter& emitter = fixture.emitter;
    EXPECT_TRUE(emitter.renderer().enabled);
    auto material = std::make_shared<Material>("Rain");
    emitter.renderer().material = material;
    emitter.renderer().enabled = false;
    emitter.emission().enabled = true;
    emitter.emission().rateOverTime = 60;
    fixture.frames(4);
    EXPECT_FALSE(emitter.renderer().enabled);
    // The material must outlast the switch, so that turning the renderer back on needs no new
    // setup.
    EXPECT_EQ(emitter.renderer().material, material);
    EXPECT_EQ(emitter.particleCount(), 4);
}

TEST(ParticleEmitter, InactiveObjectsAndTimeScaleZeroHoldTheEmitter) {
    ParticleFixture fixture;
    ParticleEmitter& emitter = fixture.emitter;
    emitter.emission().enabled = true;
    emitter.emission().rateOverTime = 60;
    // Gravity makes any hidden advance visible, since a held particle would otherwise keep its
    // position even if it were simulated.
    emitter.setGravityModifier(1);
    fixture.frames(3);
    ASSERT_EQ(emitter.particleCount(), 3);
    const Vector3 before = emitter.particles()[0].position;

    fixture.object.setActive(false);
    fixture.frames(10);
    EXPECT_EQ(emitter.particleCount(), 3);
    EXPECT_EQ(emitter.particles()[0].position, before);

    // The object is made active again first, so that the second hold rests on the time scale
    // alone.
    fixture.object.setActive(true);
    fixture.engine.clock().setTimeScale(0);
    fixture.frames(10);
    EXPECT_EQ(emitter.particleCount(), 3);
    EXPECT_EQ(emitter.particles()[0].position, before);

    fixture.engine.clock().setTimeScale(1);
    fixture.frames(1);
    // Exactly one new particle appears: neither hold builds up a debt of emission to be paid
    // afterwards.
    EXPECT_EQ(emitter.particleCount(), 4);
    EXPECT_LT(emitter.particles()[0].position.y, before.y);
}

TEST(ParticleEmitter, GravityPullsDownInEitherSpace) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        SCOPED_TRACE(space == SimulationSpace::World ? "world" : "local");
        ParticleFixture fixture;
        ParticleEmitter& emitter = fixture.emitter;
        // A turned emitter: local-space gravity must still point down in the world.
        fixture.object.node().setEulerAngles({0, 90, 30});
        emitter.setSimulationSpace(space);
        emitter.setGravityModifier(2);
        emitter.emit(1);
        fixture.frames(10);
        // Local particles store their velocity in the emitter's own axes. The conversion turns
        // those into world axes and must leave world-space velocities as they are, or the turned
        // emitter would fail the world case.
        const Vector3 velocity = emitter.toWorldDirection(emitter.particles()[0].velocity);
        EXPECT_NEAR(velocity.x, 0, 1e-4f);
        // kGravity is a positive size, so the minus sign gives the downward direction. Ten frames
        // are a sixth of a second, which at twice gravity comes to a third of kGravity.
        EXPECT_NEAR(velocity.y, -2 * ParticleEmitter::kGravity * 10 * kFrame, 1e-3f);
        EXPECT_NEAR(velocity.z, 0, 1e-4f);
    }
}

TEST(ParticleEmitter, WorldParticlesStayBehindAndLocalOnesMoveWithTheEmitter) {
    ParticleFixture fixture;
    ParticleEmitter& world = fixture.emitter;
    ParticleEmitter& local = fixture.addEmitter("Local");
    local.setSimulationSpace(SimulationSpace::Local);
    for (ParticleEmitter* emitter : {&world, &local}) {
        emitter->node().setPosition({1, 0, 0});
        emitter->emit(1);
        // The node moves after the burst and no frame runs, so the checks below show only how each
        // space reads a stored position.
        emitter->node().setPosition({5, 0, 0});
        emitter->node().setEulerAngles({0, 90, 0});
    }
    EXPECT_EQ(world.toWorldPoint(world.particles()[0].position), (Vector3{1, 0, 0}));
    EXPECT_EQ(local.particles()[0].position, Vector3::zero());
    EXPECT_EQ(local.toWorldPoint(local.particles()[0].position), (Vector3{5, 0, 0}));
}

TEST(ParticleEmitter, CarriedParticlesMoveInWorldSpaceOnlyAndStoppedTimeStillCarries) {
    struct Case {
        const char* name;
        SimulationSpace space;
        ParticleEmitter::Carry how;
        float timeScale;
        Vector3 expected;
    };
    const Vector3 offset{3, -1, 2};
    const Case cases[] = {
        {"world, swept", SimulationSpace::World, ParticleEmitter::Carry::Swept, 1, offset},
        {"world, at once", SimulationSpace::World, ParticleEmitter::Carry::AtOnce, 1, offset},
        {"world, swept in stopped time", SimulationSpace::World, ParticleEmitter::Carry::Swept, 0,
         offset},
        {"local", SimulationSpace::Local, ParticleEmitter::Carry::AtOnce, 1, Vector3::zero()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleFixture fixture;
        ParticleEmitter& emitter = fixture.emitter;
        emitter.setSimulationSpace(c.space);
        emitter.emit(1);
        fixture.engine.clock().setTimeScale(c.timeScale);
        emitter.carryParticles(offset, c.how);
        // The position is checked after a frame, even with the time scale at 0, where the
        // particles do not advance but the carry must still arrive.
        fixture.frames(1);
        EXPECT_EQ(emitter.particles()[0].position, c.expected);
        // A carry moves the particles once.
        fixture.frames(2);
        // A carry applied again on each frame would have tripled the offset to (9, -3, 6) by now.
        EXPECT_EQ(emitter.particles()[0].position, c.expected);
    }
}

// Shapes, in world space with the emitter at (10, 0, 0) and its node scaled by 2 along x.
TEST(ParticleEmitter, ShapesPlaceAndAimTheirParticles) {
    // The checks are plain function pointers, so their lambdas cannot capture the shape. Its sizes
    // appear in them again as numbers and must be changed together with the shapes below.
    struct Case {
        const char* name;
        ParticleShape shape;
        // Checks one particle's offset from the emitter and its direction of travel.
        bool (*holds)(const Vector3& offset, const Vector3& direction);
    };
    const auto box = ParticleShape{.type = ParticleShapeType::Box, .boxSize = {4, 1, 2}};
    const auto cone = ParticleShape{.type = ParticleShapeType::Cone, .angle = 30, .radius = 1};
    const auto volume = ParticleShape{
        .type = ParticleShapeType::ConeVolume, .angle = 0, .radius = 0.5f, .length = 3};
    const auto hemisphere = ParticleShape{.type = ParticleShapeType::Hemisphere, .radius = 2};
    // A box turned to open downwards, as a rain cloud is.
    const auto downwards =
        ParticleShape{.type = ParticleShapeType::Box, .boxSize = {1, 1, 0}, .rotation = {90, 0, 0}};
    const Case cases[] = {
        {"box", box,
         [](const Vector3& at, const Vector3& way) {
             // A box reaches half its size from the centre: 2, 0.5 and 1. The node's scale doubles
             // x to 4 and leaves the other two alone.
             return std::fabs(at.x) <= 4.0f && std::fabs(at.y) <= 0.5f && std::fabs(at.z) <= 1 &&
                    way == Vector3::forward();
         }},
        {"cone", cone,
         [](const Vector3& at, const Vector3& way) {
             // Halving x takes the node's scale out again, so the distance is measured on the
             // round base of radius 1.
             const float fromAxis = std::hypot(at.x / 2, at.y);
             // Particles start on the flat base, and their tilt grows evenly with the distance
             // from the axis: 0 degrees at the centre, 15 halfway out and 30 at the rim.
             return at.z == 0 && fromAxis <= 1.0001f &&
                    Vector3::angle(way, Vector3::forward()) <= 30.01f &&
                    std::fabs(Vector3::angle(way, Vector3::forward()) - 30 * fromAxis) < 0.01f;
         }},
        {"cone volume", volume,
         [](const Vector3& at, const Vector3& way) {
             return at.z >= 0 && at.z <= 3 && way == Vector3::forward();
         }},
        {"hemisphere", hemisphere,
         [](const Vector3& at, const Vector3& way) {
             // The scale stretches positions only. With x halved the offset fits the radius of 2,
             // while the direction must keep unit length.
             const Vector3 unscaled{at.x / 2, at.y, at.z};
             return unscaled.length() <= 2.0001f && at.z >= 0 && way.z >= 0 &&
                    std::fabs(way.length() - 1) < 1e-4f;
         }},
        {"turned box", downwards,
         [](const Vector3& at, const Vector3& way) {
             // A quarter turn about x points the box's forward axis down. Its depth of 0 then lies
             // along the vertical, so the particles all start at the emitter's height.
             return std::fabs(at.y) < 1e-5f && way == Vector3::down();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleFixture fixture;
        ParticleEmitter& emitter = fixture.emitter;
        fixture.object.node().setPosition({10, 0, 0});
        fixture.object.node().setLocalScale({2, 1, 1});
        emitter.shape() = c.shape;
        // With a speed of 1 the velocity is the direction itself, which the checks compare with
        // unit vectors.
        emitter.setStartSpeed(MinMax::constant(1.0f));
        emitter.emit(200);
        ASSERT_EQ(emitter.particleCount(), 200);
        int failures = 0;
        for (const Particle& particle : emitter.particles()) {
            // The particles are read before any frame, so their positions are still where the
            // shape put them. Counting the misses gives one failure for each shape instead of up
            // to 200.
            if (!c.holds(particle.position - Vector3{10, 0, 0}, particle.velocity)) ++failures;
        }
        EXPECT_EQ(failures, 0);
    }
}

// Runs a busy emitter with random start values, a random shape, gravity and a wind with gusts.
std::vector<Particle> busyRun(uint64_t seed) {
    ParticleFixture fixture(seed);
    ParticleEmitter& emitter = fixture.emitter;
    emitter.shape() = ParticleShape{.type = ParticleShapeType::ConeVolume, .angle = 20};
    emitter.setStartSpeed({1, 4});
    emitter.setStartSize({0.05f, 0.1f});
    emitter.setStartLifetime({0.5f, 2});
    emitter.setGravityModifier(0.3f);
    emitter.emission().enabled = true;
    emitter.emission().rateOverTime = 300;
    emitter.externalForces().enabled = true;
    // Two seconds at 300 a second make about 600 particles, and lifetimes from 0.5 to 2 s end many
    // of them on the way, so removal is part of what has to repeat.
    fixture.frames(120);
    // The particles are copied out because the fixture and its emitter end with this function.
    std::vector<Particle> result;
    emitter.getParticles(result);
    return result;
}

bool sameBits(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    // Equal sizes are settled first, since the loop indexes both vectors by the length of the
    // first.
    if (a.size() != b.size()) return false;
    for (size_t index = 0; index < a.size(); ++index) {
        const Particle& p = a[index];
        const Particle& q = b[index];
        // Gathering the floats in arrays keeps any padding inside Particle out of the comparison.
        // Comparing bytes is stricter than ==, as it also tells 0.0 from -0.0.
        const float left[] = {p.position.x, p.position.y, p.position.z,        p.velocity.x,
                              p.velocity.y, p.velocity.z, p.remainingLifetime, p.size};
        const float right[] = {q.position.x, q.position.y, q.position.z,        q.velocity.x,
                               q.velocity.y, q.velocity.z, q.remainingLifetime, q.size};
        // Bit for bit on purpose: a replay must reproduce every float exactly.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        if (std::memcmp(left, right, sizeof left) != 0 || p.randomSeed != q.randomSeed)
            return false;
    }
    return true;
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticlesBitForBit) {
    const std::vector<Particle> first = busyRun(7);
    // Two empty runs would compare equal, so the run must first be shown to hold a good number of
    // particles.
    ASSERT_GT(first.size(), 200u);
    EXPECT_TRUE(sameBits(first, busyRun(7)));
    // Another seed must change the result. Without this check, an emitter that ignored its seed
    // would pass.
    EXPECT_FALSE(sameBits(first, busyRun(8)));
}

TEST(ParticleEmitter, EmittersRegisterWithTheServiceAndLeaveWhenDestroyed) {
    ParticleFixture fixture;
    auto* system = fixture.engine.service<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->emitterCount(), 1u);
    ParticleEmitter& other = fixture.addEmitter("Other");
    // Registration happens while the emitter is being added, with no frame in between.
    EXPECT_EQ(system->emitterCount(), 2u);
    other.emit(1);
    fixture.engine.destroy(other.object());
    // The count is read only after a frame, which allows for a removal that takes effect during
    // the tick rather than inside destroy().
    fixture.frames(1);
    EXPECT_EQ(system->emitterCount(), 1u);
}

}  // namespace
}  // namespace platform
