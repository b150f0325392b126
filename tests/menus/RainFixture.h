// Fixture for the rain effect: a fresh engine with a main camera, the two golfers' end-of-hole
// cameras, the rain, mist and splash emitters (each with a shared material of its own), a wind
// zone, the four loops' clips, and the two values of the game the rain reads (whether the hole is
// cleared, which golfer plays). Frames have a fixed length.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/BallControl.h"
#include "menus/BaseRainScript.h"
#include "menus/CharacterSelections.h"
#include "menus/RainScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/math/Quaternion.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/WindZone.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace menus::testing {

inline constexpr float kFrame = 1.0f / 60;

class RainTest : public ::testing::Test {
  protected:
    RainTest() {
        forgetInstances();
        ball = std::make_shared<BallControl>();
        BallControl::instance = ball;
        golfers = std::make_shared<CharacterSelections>();
        CharacterSelections::character = golfers;

        engine.build([&] {
            auto& main = engine.createObject("Main Camera");
            main.setTag("MainCamera");
            mainCamera = &main.addComponent<platform::Camera>();
            main.node().setPosition({0, 2, -10});
            main.node().setEulerAngles({10, 30, 0});
            golferCameras[0] = &engine.createObject("varloCamera").addComponent<platform::Camera>();
            golferCameras[0]->node().setPosition({5, 1, 5});
            golferCameras[1] =
                &engine.createObject("denrikCamera").addComponent<platform::Camera>();
            golferCameras[1]->node().setPosition({-5, 1, 5});

            rainFall = &emitter("RainFall", 2000, 2.0f);
            mist = &emitter("RainMist", 400, 4.0f);
            splashes = &emitter("RainExplosion", 1000, 0.5f);
            wind = &engine.createObject("WindZone").addComponent<platform::WindZone>();
            wind->setRadius(4);
        });
    }
    ~RainTest() override { forgetInstances(); }

    static void forgetInstances() {
        BallControl::instance.reset();
        CharacterSelections::character.reset();
        RainScript::instance.reset();
    }

    // An emitter that keeps its particles where they are, with a shared material named after it.
    platform::ParticleEmitter& emitter(const std::string& name, int cap, float lifetime) {
        auto& made = engine.createObject(name).addComponent<platform::ParticleEmitter>();
        made.setMaxParticles(cap);
        made.setStartLifetime(platform::MinMax::constant(lifetime));
        made.setStartSpeed(platform::MinMax{1, 2});
        made.setStartSize(platform::MinMax{0.1f, 0.2f});
        made.renderer().material = std::make_shared<platform::Material>(name + "Material");
        return made;
    }

    // A rain effect of the given form on an object "Rain", wired to the fixture's objects, at a
    // strength set as the editor would; it starts in the next frame.
    template <typename Form>
    Form& makeRain(float strength) {
        Form* made = nullptr;
        engine.build([&] {
            made = &engine.createObject("Rain").addComponent<Form>();
            made->camera2 = {*golferCameras[0], *golferCameras[1]};
            made->RainSoundLight = platform::AudioClip::silent("light", 10);
            made->RainSoundMedium = platform::AudioClip::silent("medium", 10);
            made->RainSoundHeavy = platform::AudioClip::silent("heavy", 10);
            made->WindSound = platform::AudioClip::silent("wind", 10);
            made->RainIntensity = strength;
            made->RainFallParticleSystem = *rainFall;
            made->RainMistParticleSystem = *mist;
            made->RainExplosionParticleSystem = *splashes;
            made->WindZone = *wind;
        });
        return *made;
    }

    void frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            engine.tick(seconds);
    }

    // The clip of the rain loop that is playing and fading in, or "none".
    static std::string currentLoop(const BaseRainScript& rain) {
        const auto& current = rain.audioSourceRainCurrent;
        if (!current || !current->AudioSource || !current->AudioSource->isPlaying()) return "none";
        return current->AudioSource->clip()->name();
    }
    static float volumeOf(const std::shared_ptr<LoopingAudioSource>& loop) {
        return loop->AudioSource->volume();
    }
    static bool plays(const std::shared_ptr<LoopingAudioSource>& loop) {
        return loop->AudioSource->isPlaying();
    }

    platform::LogCapture log;
    platform::Engine engine;
    std::shared_ptr<BallControl> ball;
    std::shared_ptr<CharacterSelections> golfers;
    platform::Camera* mainCamera = nullptr;
    platform::Camera* golferCameras[2] = {nullptr, nullptr};
    platform::ParticleEmitter* rainFall = nullptr;
    platform::ParticleEmitter* mist = nullptr;
    platform::ParticleEmitter* splashes = nullptr;
    platform::WindZone* wind = nullptr;
};

}  // namespace menus::testing
