// Wind zones: directional wind pushes particles along the zone's forward axis by the main strength
// times the emitter's multiplier; an inactive zone, or an emitter without external forces, is not
// pushed; spherical wind pushes away from the centre within the radius only; gusts are per
// particle.
#include "platform/particles/WindZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ParticleFixture.h"
#include "platform/core/math/MathUtil.h"

namespace platform {
namespace {

using fixtures::kFrame;
using fixtures::ParticleFixture;

// Checks the push a wind zone gives to emitted particles by comparing velocities after a set
// number of frames with values worked out by hand. The particle tests share one path: calmZone
// adds a zone to the fixture's engine with turbulence and pulse at zero, the test sets the main
// strength and switches on the emitter's external forces, then emits before it runs frames. The
// zone belongs to the fixture's engine, so the returned reference must not outlive the fixture.
// The pulse test needs no particles and reads the field directly at chosen times.
WindZone& calmZone(ParticleFixture& fixture, WindZoneMode mode = WindZoneMode::Directional) {
    WindZone& zone = fixture.engine.createObject("Wind").addComponent<WindZone>();
    zone.setMode(mode);
    zone.setWindTurbulence(0);
    zone.setWindPulseMagnitude(0);
    return zone;
}

TEST(WindZone, DirectionalWindPushesAlongTheZonesForwardAxis) {
    struct Case {
        const char* name;
        bool zoneActive;
        bool externalForces;
        bool pushed;
    };
    // The main strength 4 times the multiplier 0.5 gives 2 m/s^2 in the first row. Each of the
    // other rows turns off one switch, so either one alone must stop the push.
    const Case cases[] = {{"active zone", true, true, true},
                          {"inactive zone", false, true, false},
                          {"emitter without external forces", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleFixture fixture;
        WindZone& zone = calmZone(fixture);
        zone.node().setEulerAngles({0, 90, 0});  // forward is +x
        zone.setWindMain(4);
        zone.object().setActive(c.zoneActive);
        ParticleEmitter& emitter = fixture.emitter;
        emitter.externalForces().enabled = c.externalForces;
        emitter.externalForces().multiplier = 0.5f;
        emitter.emit(1);
        const int frames = 30;
        fixture.frames(frames);
        const Particle& particle = emitter.particles()[0];
        // Acceleration 2 m/s^2; velocity first, then position, each frame.
        const float speed = c.pushed ? 2.0f * frames * kFrame : 0.0f;
        // Velocity is updated before position, so frame k moves the particle by 2 * k * kFrame^2.
        // The sum 1 + ... + 30 is 30 * 31 / 2 = 465; moving first would give 435 and miss the
        // tolerance.
        const float distance = c.pushed ? 2.0f * kFrame * kFrame * frames * (frames + 1) / 2 : 0;
        EXPECT_NEAR(particle.velocity.x, speed, 1e-4f);
        EXPECT_NEAR(particle.position.x, distance, 1e-4f);
        EXPECT_NEAR(particle.position.y, 0, 1e-6f);
        EXPECT_NEAR(particle.position.z, 0, 1e-6f);
    }
}

TEST(WindZone, LocalSpaceParticlesFeelTheWorldWind) {
    ParticleFixture fixture;
    WindZone& zone = calmZone(fixture);  // forward is +z
    zone.setWindMain(1);
    ParticleEmitter& emitter = fixture.emitter;
    emitter.setSimulationSpace(SimulationSpace::Local);
    emitter.node().setEulerAngles({0, 90, 0});
    emitter.externalForces().enabled = true;
    emitter.emit(1);
    fixture.frames(10);
    // In local space the stored velocity is in the emitter's axes. The emitter is turned 90
    // degrees, so a push along world +z is stored along its local -x and has to be turned back
    // before comparing.
    const Vector3 velocity = emitter.toWorldDirection(emitter.particles()[0].velocity);
    EXPECT_NEAR(velocity.x, 0, 1e-5f);
    EXPECT_NEAR(velocity.z, 10 * kFrame, 1e-5f);
}

TEST(WindZone, SphericalWindPushesOutwardWithinItsRadius) {
    ParticleFixture fixture;
    WindZone& zone = calmZone(fixture, WindZoneMode::Spherical);
    zone.node().setPosition({0, 0, 0});
    zone.setRadius(10);
    // The strength falls off linearly from the centre to the radius: 3 * (1 - 5 / 10) = 1.5 and 3
    // * (1 - 2.5 / 10) = 2.25.
    zone.setWindMain(3);
    ParticleEmitter& emitter = fixture.emitter;
    emitter.externalForces().enabled = true;
    emitter.emit(EmitParams{.position = Vector3{0, 5, 0}});      // halfway: 1.5 m/s^2 up
    emitter.emit(EmitParams{.position = Vector3{-2.5f, 0, 0}});  // a quarter: 2.25 m/s^2 along -x
    emitter.emit(EmitParams{.position = Vector3{0, 0, 12}});     // outside
    // A single frame, because the particles drift outward afterwards and the strength would change
    // with their distance.
    fixture.frames(1);
    const auto particles = emitter.particles();
    EXPECT_EQ(particles[0].velocity, (Vector3{0, 1.5f * kFrame, 0}));
    EXPECT_EQ(particles[1].velocity, (Vector3{-2.25f * kFrame, 0, 0}));
    EXPECT_EQ(particles[2].velocity, Vector3::zero());
}

TEST(WindZone, TurbulenceGivesEachParticleItsOwnGust) {
    ParticleFixture fixture;
    WindZone& zone = calmZone(fixture);
    // With no main strength, whatever velocity the particles gain comes from turbulence.
    zone.setWindMain(0);
    zone.setWindTurbulence(5);
    ParticleEmitter& emitter = fixture.emitter;
    emitter.externalForces().enabled = true;
    emitter.emit(2);
    fixture.frames(20);
    const Vector3 first = emitter.particles()[0].velocity;
    const Vector3 second = emitter.particles()[1].velocity;
    EXPECT_GT(first.length(), 0.0f);
    // A gust shared by both particles would make this difference zero.
    EXPECT_GT((first - second).length(), 0.01f);
    // No axis swings beyond the turbulence.
    EXPECT_LE(std::fabs(first.x), 5 * 20 * kFrame + 1e-4f);
}

// Each axis swings as the sine of the time at its own angular speed plus a phase that ten bits of
// the particle's seed pick: 2.1, 2.9 and 1.7 radians a second, bits 0, 10 and 20.
TEST(WindZone, AGustIsTheSwingOfEachAxisAtTheParticlesPhase) {
    ParticleFixture fixture;
    WindZone& zone = calmZone(fixture);
    zone.setWindMain(0);
    zone.setWindTurbulence(3);
    const auto phase = [](uint32_t seed, int shift) {
        return static_cast<float>((seed >> shift) & 1023u) * (2.0f * pi / 1024.0f);
    };
    for (const float time : {0.0f, 1.25f, 37.5f, 611.0f}) {
        const WindField field = zone.field(time);
        for (const uint32_t seed : {0u, 1u, 0x2468ACEu, 0xFFFFFFFFu}) {
            const Vector3 gust = field.accelerationAt({}, seed);
            EXPECT_NEAR(gust.x, 3 * std::sin(time * 2.1f + phase(seed, 0)), 1e-3f) << time;
            EXPECT_NEAR(gust.y, 3 * std::sin(time * 2.9f + phase(seed, 10)), 1e-3f) << time;
            EXPECT_NEAR(gust.z, 3 * std::sin(time * 1.7f + phase(seed, 20)), 1e-3f) << time;
        }
    }
}

TEST(WindZone, ThePulseSwingsTheMainStrength) {
    ParticleFixture fixture;
    WindZone& zone = calmZone(fixture);
    zone.setWindMain(2);
    zone.setWindPulseMagnitude(0.5f);
    zone.setWindPulseFrequency(1);
    // The samples follow one sine cycle per second around the main strength: 2 at the start, 2 *
    // (1 + 0.5) = 3 at the quarter and 2 * (1 - 0.5) = 1 at three quarters.
    EXPECT_FLOAT_EQ(zone.field(0).strength, 2);
    EXPECT_FLOAT_EQ(zone.field(0.25f).strength, 3);
    EXPECT_FLOAT_EQ(zone.field(0.75f).strength, 1);
}

}  // namespace
}  // namespace platform
