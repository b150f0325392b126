#include "content/hole/HoleWeather.h"

#include <memory>

#include "content/assets/Skies.h"
#include "content/assets/SpriteLibrary.h"
#include "content/hole/HoleScene.h"
#include "content/scenes/RainEffect.h"
#include "gameplay/BallControl.h"
#include "menus/RainCollision.h"
#include "menus/RainScript.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"

namespace content {

namespace {

// Splashes are emitted by hand where drops land; each lives 0.75 s and falls back.
platform::ParticleEmitter& addSplashes(platform::Engine& engine, platform::SceneObject& rain) {
    auto& splashes = engine.createObject("RainExplosion", &rain.node())
                         .addComponent<platform::ParticleEmitter>();
    constexpr platform::Color kSplash{0.85f, 0.90f, 1.0f, 0.6f};
    splashes.setSimulationSpace(platform::SimulationSpace::World);
    splashes.setStartColor(kSplash);
    splashes.setMaxParticles(1500);
    splashes.setGravityModifier(1);
    auto material = std::make_shared<platform::Material>("RainExplosion", "Particles/Rain");
    material->setColor(kSplash);
    splashes.renderer().material = std::move(material);
    return splashes;
}

// The drops stop at the ground and end there, each hit reported to RainCollision.
void landOnTheGround(platform::ParticleEmitter& drops) {
    auto& collision = drops.collision();
    collision.enabled = true;
    collision.collidesWith = kRainCollisionLayers;
    collision.bounce = 0;
    collision.lifetimeLoss = 1;
    collision.sendCollisionMessages = true;
}

// Seconds of a drop's movement that its streak spans: at the 12 to 25 m/s of falling drops,
// streaks of 0.5 to 1 m.
constexpr float kRainStreakSeconds = 0.04f;

}  // namespace

WeatherSprites holeWeatherSprites() {
    SpriteLibrary& sprites = SpriteLibrary::shared();
    return {sprites.get("sunny"), sprites.get("rainy"), sprites.get("cloudy")};
}

void dressWeather(BallControl& controller, const WeatherSprites& sprites) {
    controller.sunnysprite = sprites.sunny;
    controller.rainysprite = sprites.rainy;
    controller.cloudysprite = sprites.cloudy;
    controller.sunny_mat = makeSunnySky();
    controller.cloudy_mat = makeCloudySky();
    controller.rainy_mat = makeRainySky();
}

void streakRainDrops(platform::SceneObject& rain) {
    auto* script = rain.getComponent<RainScript>();
    auto* drops = script ? script->RainFallParticleSystem.get() : nullptr;
    if (!drops) return;
    // A copy, so that no other emitter sharing the material turns into streaks with it.
    auto& material = drops->renderer().material;
    material = material ? material->clone()
                        : std::make_shared<platform::Material>("RainFall", "Particles/Rain");
    material->setFloat("_VelocityScale", kRainStreakSeconds);
}

platform::SceneObject& buildHoleRain(platform::Engine& engine, const HoleObjects& hole) {
    auto& rain = buildRainEffect(engine);
    streakRainDrops(rain);
    auto& script = *rain.getComponent<RainScript>();
    auto& splashes = addSplashes(engine, rain);
    script.RainExplosionParticleSystem = splashes;
    if (auto* drops = script.RainFallParticleSystem.get()) {
        landOnTheGround(*drops);
        auto& landing = drops->object().addComponent<RainCollision>();
        landing.RainParticleSystem = *drops;
        landing.RainExplosion = splashes;
    }
    if (hole.camera) script.Camera = hole.camera->getComponent<platform::Camera>();
    script.camera2.clear();
    for (platform::SceneObject* rig : hole.orbitRigs)
        script.camera2.emplace_back(rig->getComponent<platform::Camera>());
    return rain;
}

}  // namespace content
