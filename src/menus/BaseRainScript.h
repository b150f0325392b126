// The rain effect's common behaviour: the rain strength (drop and mist emission, and which of the
// three rain loops plays), the gusting wind and its sound. The 3D form (RainScript) and the 2D
// form (RainScript2D) run these steps first every frame and then place the emitters.
//
// The strength is applied only when RainIntensity changes (so once, in the first active frame,
// when nothing changes it): 0.01 or less stops the rain; below 0.33 the light loop plays, from
// 0.67 the heavy one, the medium one in between, the old loop fading out as the new one fades in.
//
// The view: while the hole is played the rain and wind follow `Camera`; once the ball is in the
// cup they follow the chosen golfer's end-of-hole camera (`camera2`, entry 0 or 1).
#pragma once

#include <memory>
#include <vector>

#include "menus/LoopingAudioSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerGroup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/WindZone.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

class BaseRainScript : public platform::Behaviour {
  public:
    // Strengths at and below which the rain stops, below which the light loop plays, and from
    // which the heavy one plays.
    static constexpr float kNoRainStrength = 0.01f;
    static constexpr float kMediumRainStrength = 0.33f;
    static constexpr float kHeavyRainStrength = 0.67f;

    // `ownerName` names the form in diagnostic lines.
    explicit BaseRainScript(const char* ownerName = "BaseRainScript") : ownerName_(ownerName) {}

    platform::Ref<platform::Camera> Camera;  // the main camera when unset before the first frame
    std::vector<platform::Ref<platform::Camera>> camera2;  // end-of-hole views: golfer 0, 1
    bool FollowCamera = true;  // place rain, mist and wind around the view every frame
    platform::AudioClipHandle RainSoundLight;
    platform::AudioClipHandle RainSoundMedium;
    platform::AudioClipHandle RainSoundHeavy;
    platform::MixerGroupHandle RainSoundAudioMixer;  // output of every sound of the effect
    float RainIntensity = 0.0f;                      // rain strength, 0 to 1
    platform::Ref<platform::ParticleEmitter> RainFallParticleSystem;       // the drops
    platform::Ref<platform::ParticleEmitter> RainExplosionParticleSystem;  // splashes, optional
    platform::Ref<platform::ParticleEmitter> RainMistParticleSystem;       // ground mist, optional
    float RainMistThreshold = 0.5f;  // mist only at this strength or more
    platform::AudioClipHandle WindSound;
    float WindSoundVolumeModifier = 0.5f;
    platform::Ref<platform::WindZone> WindZone;  // optional
    // x: lowest wind strength, y: highest, z: the strength at which the wind sound is at full
    // volume.
    platform::Vector3 WindSpeedRange{50.0f, 500.0f, 500.0f};
    platform::Vector2 WindChangeInterval{5.0f, 30.0f};  // seconds between two wind changes
    bool EnableWind = true;

    // Made before the first frame.
    std::shared_ptr<LoopingAudioSource> audioSourceRainLight;
    std::shared_ptr<LoopingAudioSource> audioSourceRainMedium;
    std::shared_ptr<LoopingAudioSource> audioSourceRainHeavy;
    std::shared_ptr<LoopingAudioSource> audioSourceRainCurrent;  // the loop fading in, or none
    std::shared_ptr<LoopingAudioSource> audioSourceWind;
    // Private copies of the emitters' materials, made before the first frame.
    platform::MaterialHandle rainMaterial;
    platform::MaterialHandle rainExplosionMaterial;
    platform::MaterialHandle rainMistMaterial;
    float lastRainIntensityValue = -1.0f;  // the strength applied last; -1 forces the first
    float nextWindTime = 0.0f;             // seconds of game time

    // Drops a second at the present strength: the rain emitter's cap over its start lifetime,
    // times the strength.
    virtual float RainFallEmissionRate();
    // Mist particles a second: the mist emitter's cap over its start lifetime, times the square
    // of the strength.
    virtual float MistEmissionRate();
    // Whether the mist is drawn with soft particles.
    virtual bool UseRainMistSoftParticles() const { return true; }

    // Takes the main camera if none is set, makes the four loops, switches the emitters off and
    // gives them private material copies.
    void start() override;
    // The strength, wind and sound steps.
    void update() override;

  protected:
    // Where the rain and wind are placed this frame, chosen afresh each frame: `Camera` while
    // the hole is played, the chosen golfer's entry of the end-of-hole cameras once it is
    // cleared; null (the placement is skipped, the objects keep their places) for any other
    // golfer index or a missing camera.
    const platform::Node* chooseView();
    // The end-of-hole cameras this form chooses from (its own `camera2`), or null.
    virtual const std::vector<platform::Ref<platform::Camera>>* endOfHoleCameras() {
        return &camera2;
    }

    const char* ownerName() const { return ownerName_; }

  private:
    void applyStrength();
    void stepWind();

    const char* ownerName_;
};
