// The rain effect for an orthographic view: after the common steps, every frame it spreads the
// rain, mist and splash emitters over the width the camera shows, just above its top edge, scales
// their start speed and size with the camera's size, ends drops that hit 2D colliders (with a
// splash where drops are about to end) and slows mist particles that hit them.
//
// Drops are read into a work array of kWorkParticles records; an emitter with more live
// particles than that skips the steps that read it, since writing a partial set back would end
// the particles that did not fit.
#pragma once

#include <cstdint>
#include <vector>

#include "menus/BaseRainScript.h"
#include "platform/particles/MinMax.h"
#include "platform/particles/Particle.h"
#include "platform/physics/Bounds.h"
#include "platform/render/Color.h"

class RainScript2D : public BaseRainScript {
  public:
    static constexpr size_t kWorkParticles = 2048;
    // Drops with less lifetime left than this (seconds) splash.
    static constexpr float kSplashLifetime = 0.24f;

    RainScript2D() : BaseRainScript("RainScript2D") {}

    static inline platform::Color explosionColor = platform::Color::fromBytes(255, 255, 255, 255);
    float cameraMultiplier = 1.0f;   // a quarter of the camera's orthographic size, every frame
    platform::Bounds visibleBounds;  // the world area the camera shows
    float yOffset = 0.0f;            // metres above the top of the visible area
    float visibleWorldWidth = 0.0f;  // metres
    // The emitters' values before the first frame, scaled by cameraMultiplier every frame.
    float initialEmissionRain = 0.0f;
    platform::MinMax initialStartSpeedRain;
    platform::MinMax initialStartSizeRain;
    platform::MinMax initialStartSpeedMist;
    platform::MinMax initialStartSizeMist;
    platform::MinMax initialStartSpeedExplosion;
    platform::MinMax initialStartSizeExplosion;
    std::vector<platform::Particle> particles = std::vector<platform::Particle>(kWorkParticles);
    float RainHeightMultiplier = 0.15f;         // of the visible height, above its top
    float RainWidthMultiplier = 1.5f;           // of the visible width
    uint32_t CollisionMask = 0xFFFFFFFFu;       // layers of the 2D colliders that drops hit
    float CollisionLifeTimeRain = 0.02f;        // seconds a drop lives on after a hit, about
    float RainMistCollisionMultiplier = 0.75f;  // speed kept by a mist particle at a hit

    // The drop rate of the editor's emitter, times the strength.
    float RainFallEmissionRate() override;
    bool UseRainMistSoftParticles() const override { return false; }

    // The common set-up, then records the emitters' initial rate, speeds and sizes.
    void start() override;
    // The common steps, then the placement, the collisions and the splashes.
    void update() override;

  protected:
    // The 3D form's end-of-hole cameras (RainScript.instance).
    const std::vector<platform::Ref<platform::Camera>>* endOfHoleCameras() override;

  private:
    void place(const platform::Camera& camera);
    void collideDrops(platform::ParticleEmitter& rain);
    void collideMist(platform::ParticleEmitter& mist);
    // Whether a particle meets a collider on a layer of CollisionMask within this frame's move.
    bool hitsCollider(const platform::ParticleEmitter& emitter,
                      const platform::Particle& particle) const;
    void splash(platform::ParticleEmitter& emitter, const platform::Vector3& worldPoint);
};
