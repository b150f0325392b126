// The faint trail behind a flying ball, so that the eye can follow it through the air: marks
// dropped every `spacing` metres along the ball's path, each fading out over `lifetime`
// seconds where it was left (world space).
//
// The ball flies while its bottom is more than `flightHeight` metres above whatever lies under
// it and it moves faster than `slowestSpeed`, and the chosen club is not the putter; a rolling,
// resting or putted ball leaves no marks. The marks are a particle emitter on a child object of the
// ball that never emits on its own; this behaviour emits and fades them.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector3.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/RigidBody.h"

namespace content {

class BallTrail : public platform::Behaviour {
  public:
    platform::Ref<platform::RigidBody> ball;
    platform::Ref<platform::ParticleEmitter> marks;
    float ballRadius = 0.1f;    // metres
    float spacing = 0.04f;      // metres of path between two marks
    float flightHeight = 0.3f;  // metres of air under the ball
    float slowestSpeed = 2;     // metres per second
    float lifetime = 0.45f;     // seconds
    float startAlpha = 0.2f;    // the newest mark's opacity
    // A jump longer than this in one frame is the ball being put somewhere (a water reset), not
    // flight: no marks along it.
    float longestStep = 10;  // metres

    const char* kindName() const override { return "BallTrail"; }
    void update() override;

    // Whether the ball flew in the latest frame.
    bool flying() const { return flying_; }

  private:
    bool ballFlies(const platform::RigidBody& body) const;
    // Fades every mark by its age: its opacity falls linearly to 0 at the end of its lifetime.
    void fade(platform::ParticleEmitter& emitter);

    bool flying_ = false;
    // The ball's place in the latest frame.
    platform::Vector3 last_;
    // Metres travelled since the latest mark.
    float travelled_ = 0;
    std::vector<platform::Particle> scratch_;
};

// Adds the trail to the ball: the emitter "BallTrail" under it and the behaviour on it.
BallTrail& addBallTrail(platform::Engine& engine, platform::SceneObject& ball, float radius);

}  // namespace content
