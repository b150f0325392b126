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

// Where the falling drops start: metres above the view, and ahead of it.
constexpr float kRainHigh = 14;
constexpr float kRainAhead = 8;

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

    // Drops start kRainHigh metres above the view and reach the ground in about a second (their
    // life leaves room for ground falling away ahead); the cone, turned to open downwards,
    // spreads them over the view. Its middle is kRainAhead metres
    // in front of the view, where the camera looks. Low and short-lived, the drops the emitter
    // holds fall at a higher rate, more of them close to where they are seen; 2.5 to 5 cm wide
    // and light against the dark sky, they read as rain streaks a few pixels wide across the hole
    // and still let it show through.
    auto& drops = makeEmitter(engine, rain, "RainFall", {0.80f, 0.86f, 0.95f, 0.65f});
    drops.setMaxParticles(2400);
    drops.setStartLifetime(MinMax::constant(1.4f));
    drops.setStartSpeed(MinMax{10, 14});
    drops.setStartSize(MinMax{0.025f, 0.05f});
    drops.setGravityModifier(1);
    drops.shape().type = platform::ParticleShapeType::ConeVolume;
    drops.shape().angle = 12;
    drops.shape().radius = 16;
    drops.shape().length = 4;
    drops.shape().rotation = {90, 0, 0};

    // A low, slow haze that drifts with the wind around the view, in patches of one and a half to
    // three metres: patches twice that size covered the view many times over for much the same
    // look, and cost a software renderer about a millisecond more a frame.
    auto& mist = makeEmitter(engine, rain, "RainMist", {0.85f, 0.88f, 0.92f, 0.16f});
    mist.setMaxParticles(240);
    mist.setStartLifetime(MinMax{3, 5});
    mist.setStartSpeed(MinMax{0.2f, 0.6f});
    mist.setStartSize(MinMax{1.5f, 3});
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
    script.RainHeight = kRainHigh;
    script.RainForwardOffset = kRainAhead;
    script.RainFallParticleSystem = drops;
    script.RainMistParticleSystem = mist;
    script.WindZone = wind;
    // Gusts from a breeze to a strong wind (m/s² on a drop), the sound full at the strongest.
    script.WindSpeedRange = {1.5f, 8, 8};

    rain.setActive(false);
    return rain;
}

}  // namespace content
