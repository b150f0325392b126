#include "content/scenes/RainEffect.h"

#include <memory>
#include <string>

#include "content/scenes/SceneSounds.h"
#include "menus/RainScript.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/WindZone.h"

namespace content {

using platform::MinMax;
using platform::ParticleEmitter;

namespace {

ParticleEmitter& makeEmitter(platform::Engine& engine, platform::SceneObject& parent,
                             const std::string& name, platform::Color color) {
    auto& emitter = engine.createObject(name, &parent.node()).addComponent<ParticleEmitter>();
    emitter.setSimulationSpace(platform::SimulationSpace::World);
    emitter.setStartColor(color);
    auto material = std::make_shared<platform::Material>(name, "Particles/Rain");
    material->setColor(color);
    emitter.renderer().material = std::move(material);
    // The wind zone bends the particles; its strengths are metres per second squared.
    emitter.externalForces().enabled = true;
    return emitter;
}

}  // namespace

platform::SceneObject& buildRainEffect(platform::Engine& engine) {
    auto& rain = engine.createObject("Rain");

    // Drops start up to 25 m above the view (the script's RainHeight) and reach the ground in a
    // little over a second; the cone, turned to open downwards, spreads them over the view.
    auto& drops = makeEmitter(engine, rain, "RainFall", {0.72f, 0.80f, 0.92f, 0.55f});
    drops.setMaxParticles(2400);
    drops.setStartLifetime(MinMax::constant(1.5f));
    drops.setStartSpeed(MinMax{10, 14});
    drops.setStartSize(MinMax{0.02f, 0.04f});
    drops.setGravityModifier(1);
    drops.shape().type = platform::ParticleShapeType::ConeVolume;
    drops.shape().angle = 12;
    drops.shape().radius = 18;
    drops.shape().length = 4;
    drops.shape().rotation = {90, 0, 0};

    // A low, slow haze that drifts with the wind around the view.
    auto& mist = makeEmitter(engine, rain, "RainMist", {0.85f, 0.88f, 0.92f, 0.12f});
    mist.setMaxParticles(240);
    mist.setStartLifetime(MinMax{3, 5});
    mist.setStartSpeed(MinMax{0.2f, 0.6f});
    mist.setStartSize(MinMax{3, 6});
    mist.shape().type = platform::ParticleShapeType::Hemisphere;
    mist.shape().radius = 14;
    mist.externalForces().multiplier = 0.1f;

    auto& wind = engine.createObject("WindZone", &rain.node()).addComponent<platform::WindZone>();
    wind.setMode(platform::WindZoneMode::Directional);
    wind.setWindTurbulence(0.5f);

    auto& script = rain.addComponent<RainScript>();
    const RainClips& clips = rainClips();
    script.RainSoundLight = clips.light;
    script.RainSoundMedium = clips.medium;
    script.RainSoundHeavy = clips.heavy;
    script.WindSound = clips.wind;
    script.RainIntensity = kCourseRainIntensity;
    script.RainFallParticleSystem = drops;
    script.RainMistParticleSystem = mist;
    script.WindZone = wind;
    // Gusts from a breeze to a strong wind (m/s² on a drop), the sound full at the strongest.
    script.WindSpeedRange = {1.5f, 8, 8};

    rain.setActive(false);
    return rain;
}

}  // namespace content
