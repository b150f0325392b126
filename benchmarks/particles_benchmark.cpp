// Cost of one particle advance for 2,000 live rain drops: under a gusting wind in open air, and
// falling onto the ground with collision on (one ray cast a drop a frame; drops end at the hit and
// emission refills them).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/WindZone.h"
#include "platform/physics/BoxCollider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDrops = 2000;

// Drops live until they hit something; the rate keeps the cap full.
platform::ParticleEmitter& makeRain(platform::Engine& engine) {
    using namespace platform;
    auto& cloud = engine.createObject("Rain");
    cloud.node().setPosition({0, 25, 0});
    auto& rain = cloud.addComponent<ParticleEmitter>();
    rain.setSimulationSpace(SimulationSpace::World);
    rain.setMaxParticles(kDrops);
    rain.shape() = ParticleShape{.type = ParticleShapeType::ConeVolume,
                                 .angle = 15,
                                 .radius = 20,
                                 .length = 2,
                                 .rotation = {90, 0, 0}};
    rain.setStartSpeed({10, 14});
    rain.setStartSize({0.05f, 0.1f});
    rain.setStartLifetime(MinMax::constant(1e6f));
    rain.setGravityModifier(1);
    rain.emission().rateOverTime = kDrops;
    rain.externalForces().enabled = true;
    rain.externalForces().multiplier = 0.02f;

    auto& wind = engine.createObject("Wind").addComponent<WindZone>();
    wind.node().setEulerAngles({10, 40, 0});
    wind.setWindMain(250);
    wind.setWindTurbulence(250);
    rain.emit(kDrops);
    return rain;
}

void RainUnderWind(benchmark::State& state) {
    platform::Engine engine;
    auto& drops = makeRain(engine);
    auto& system = engine.ensureService<platform::ParticleSystem>();
    for (auto _ : state) {
        system.advance(kFrame, kFrame);
        benchmark::DoNotOptimize(drops.particles().data());
    }
    state.SetItemsProcessed(state.iterations() * drops.particleCount());
}
BENCHMARK(RainUnderWind);

void RainCollidingWithGround(benchmark::State& state) {
    platform::Engine engine;
    auto& ground = engine.createObject("Ground");
    ground.addComponent<platform::BoxCollider>(platform::Vector3{200, 1, 200});
    auto& drops = makeRain(engine);
    drops.collision().enabled = true;
    drops.collision().lifetimeLoss = 1;
    auto& system = engine.ensureService<platform::ParticleSystem>();
    for (auto _ : state) {
        system.advance(kFrame, kFrame);
        benchmark::DoNotOptimize(drops.particles().data());
    }
    state.SetItemsProcessed(state.iterations() * kDrops);
}
BENCHMARK(RainCollidingWithGround);

}  // namespace
