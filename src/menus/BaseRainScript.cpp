#include "menus/BaseRainScript.h"

#include "common/EditorReference.h"
#include "gameplay/BallControl.h"
#include "menus/CharacterSelections.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Quaternion.h"

namespace {

// Greatest yaw and pitch (degrees) of a gust in a 3D view; an orthographic view's wind blows
// straight left or right.
constexpr float kGustPitch = 30.0f;
constexpr float kSideways = 90.0f;

// Particles a second that keep an emitter at its cap: its cap over its start lifetime (the upper
// end, when the lifetime is random). An emitter whose particles live no time emits none.
float fullRate(const platform::Ref<platform::ParticleEmitter>& reference) {
    const auto* emitter = reference.get();
    if (!emitter) return 0.0f;
    const float lifetime = emitter->startLifetime().max;
    return lifetime > 0.0f ? static_cast<float>(emitter->maxParticles()) / lifetime : 0.0f;
}

// Gives the emitter's renderer a private copy of its material with the shader keyword on, so
// that the change leaves the shared material alone; returns the copy (none without a material).
platform::MaterialHandle giveMaterialCopy(platform::ParticleEmitter& emitter, const char* keyword) {
    auto& material = emitter.renderer().material;
    if (!material) return nullptr;
    material = material->clone();
    material->enableKeyword(keyword);
    return material;
}

// Rain emission on at a rate, the emitter drawn and playing.
void startEmitting(platform::ParticleEmitter& emitter, float rate) {
    emitter.renderer().enabled = true;
    emitter.emission().enabled = true;
    if (!emitter.isPlaying()) emitter.play();
    emitter.emission().rateOverTime = rate;
}

void stopEmitting(const platform::Ref<platform::ParticleEmitter>& reference) {
    if (auto* emitter = reference.get()) {
        emitter->emission().enabled = false;
        emitter->stop();
    }
}

}  // namespace

float BaseRainScript::RainFallEmissionRate() {
    return fullRate(RainFallParticleSystem) * RainIntensity;
}

float BaseRainScript::MistEmissionRate() {
    return fullRate(RainMistParticleSystem) * RainIntensity * RainIntensity;
}

void BaseRainScript::start() {
    if (!Camera) Camera = platform::Camera::main();
    auto loop = [this](const platform::AudioClipHandle& clip) {
        return std::make_shared<LoopingAudioSource>(*this, clip, RainSoundAudioMixer);
    };
    audioSourceRainLight = loop(RainSoundLight);
    audioSourceRainMedium = loop(RainSoundMedium);
    audioSourceRainHeavy = loop(RainSoundHeavy);
    audioSourceWind = loop(WindSound);

    if (auto* rain = RainFallParticleSystem.get()) {
        rain->emission().enabled = false;
        rain->renderer().enabled = false;
        rainMaterial = giveMaterialCopy(*rain, "SOFTPARTICLES_OFF");
    }
    if (auto* splash = RainExplosionParticleSystem.get()) {
        splash->emission().enabled = false;
        rainExplosionMaterial = giveMaterialCopy(*splash, "SOFTPARTICLES_OFF");
    }
    if (auto* mist = RainMistParticleSystem.get()) {
        mist->emission().enabled = false;
        mist->renderer().enabled = false;
        rainMistMaterial = giveMaterialCopy(
            *mist, UseRainMistSoftParticles() ? "SOFTPARTICLES_ON" : "SOFTPARTICLES_OFF");
    }
}

void BaseRainScript::update() {
    applyStrength();
    stepWind();
    for (const auto& loop : {audioSourceRainLight, audioSourceRainMedium, audioSourceRainHeavy})
        if (loop) loop->Update();
}

void BaseRainScript::applyStrength() {
    if (RainIntensity == lastRainIntensityValue) return;
    lastRainIntensityValue = RainIntensity;

    if (RainIntensity <= kNoRainStrength) {
        if (audioSourceRainCurrent) audioSourceRainCurrent->Stop();
        audioSourceRainCurrent.reset();
        stopEmitting(RainFallParticleSystem);
        stopEmitting(RainMistParticleSystem);
        return;
    }

    const auto& chosen = RainIntensity >= kHeavyRainStrength   ? audioSourceRainHeavy
                         : RainIntensity < kMediumRainStrength ? audioSourceRainLight
                                                               : audioSourceRainMedium;
    if (chosen != audioSourceRainCurrent) {
        if (audioSourceRainCurrent) audioSourceRainCurrent->Stop();
        audioSourceRainCurrent = chosen;
        if (audioSourceRainCurrent) audioSourceRainCurrent->Play(1.0f);
    }
    if (auto* rain = RainFallParticleSystem.get()) startEmitting(*rain, RainFallEmissionRate());
    if (auto* mist = RainMistParticleSystem.get())
        startEmitting(*mist, RainIntensity >= RainMistThreshold ? MistEmissionRate() : 0.0f);
}

void BaseRainScript::stepWind() {
    auto* zone = WindZone.get();
    if (EnableWind && zone && WindSpeedRange.y > 1.0f) {
        zone->object().setActive(true);
        platform::Node& place = zone->node();
        const auto* camera = Camera.get();
        const bool orthographic = camera && camera->orthographic();
        // In a 3D view the zone sits a radius above the view. The lift goes only on top of a
        // fresh move to the view: a zone that keeps its place (no view this frame, or one that
        // does not follow the view) would otherwise climb a radius every frame.
        const platform::Node* view = FollowCamera ? chooseView() : nullptr;
        if (view) {
            place.setPosition(view->position());
            if (camera && !orthographic) place.translate({0.0f, zone->radius(), 0.0f});
        }

        auto& clock = platform::engine()->clock();
        if (clock.time() > nextWindTime) {
            auto& random = platform::engine()->random();
            zone->setWindMain(random.range(WindSpeedRange.x, WindSpeedRange.y));
            zone->setWindTurbulence(random.range(WindSpeedRange.x, WindSpeedRange.y));
            if (orthographic) {
                const float yaw = random.range(0, 2) == 0 ? kSideways : -kSideways;
                place.setRotation(platform::Quaternion::fromEuler({0.0f, yaw, 0.0f}));
            } else {
                const float pitch = random.range(-kGustPitch, kGustPitch);
                const float yaw = random.range(0.0f, 360.0f);
                place.setRotation(platform::Quaternion::fromEuler({pitch, yaw, 0.0f}));
            }
            nextWindTime = static_cast<float>(clock.time()) +
                           random.range(WindChangeInterval.x, WindChangeInterval.y);
            // A full-volume strength of 0 or less would divide by zero: any wind is then full.
            const float loudness =
                WindSpeedRange.z > 0.0f ? zone->windMain() / WindSpeedRange.z : 1.0f;
            if (audioSourceWind) audioSourceWind->Play(loudness * WindSoundVolumeModifier);
        }
    } else {
        if (zone) zone->object().setActive(false);
        if (audioSourceWind) audioSourceWind->Stop();
    }
    if (audioSourceWind) audioSourceWind->Update();
}

const platform::Node* BaseRainScript::chooseView() {
    auto* ball = game::require(BallControl::instance, ownerName_, "BallControl.instance");
    if (!ball) return nullptr;
    if (!ball->isLevelclear) {
        auto* camera = game::require(Camera, ownerName_, "Camera");
        return camera ? &camera->node() : nullptr;
    }
    auto* golfers =
        game::require(CharacterSelections::character, ownerName_, "CharacterSelections.character");
    const auto* views = endOfHoleCameras();
    if (!golfers || !views) return nullptr;
    const int golfer = golfers->selectionIndex;
    if (golfer != 0 && golfer != 1) return nullptr;
    const auto index = static_cast<size_t>(golfer);
    const platform::Ref<platform::Camera> view = index < views->size() ? (*views)[index] : nullptr;
    auto* camera = game::require(view, ownerName_, "camera2");
    return camera ? &camera->node() : nullptr;
}
