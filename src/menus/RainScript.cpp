/*
 * Each frame runs the common rain steps first and then moves the emitters, so the placement uses
 * the state those steps left. The last places of the view and of the main camera are the only
 * state kept between frames; their differences say how far the live particles are carried.
 */
#include "menus/RainScript.h"

#include "platform/core/Node.h"
#include "platform/core/math/Quaternion.h"

void RainScript::start() {
    BaseRainScript::start();
    instance = sharedAs<RainScript>();
}

void RainScript::update() {
    BaseRainScript::update();
    place();
}

void RainScript::place() {
    auto* rain = RainFallParticleSystem.get();
    if (!rain) return;
    auto* mist = RainMistParticleSystem.get();
    platform::Node& rainPlace = rain->node();

    if (!FollowCamera) {
        // With both places forgotten, the first frame of following again only records where things
        // are, and nothing is carried by the distance covered meanwhile.
        lastView_.reset();
        lastCamera_.reset();
        rain->shape().type = platform::ParticleShapeType::Box;
        if (mist) {
            mist->shape().type = platform::ParticleShapeType::Box;
            platform::Vector3 position = rainPlace.position();
            // With the default heights the mist stands 3 - 25 = -22, so 22 m below the rain
            // emitter.
            position.y += RainMistHeight - RainHeight;
            mist->node().setPosition(position);
        }
        return;
    }

    rain->shape().type = platform::ParticleShapeType::ConeVolume;
    if (const platform::Node* view = chooseView()) {
        travel(*rain, lastView_, view->position());
        rainPlace.setPosition(view->position());
        rainPlace.translate({0.0f, RainHeight, RainForwardOffset});
    }
    // The drops turn with the hole's main camera, also once the view is a golfer's camera.
    const auto* camera = Camera.get();
    if (!camera) return;
    const platform::Node& cameraPlace = camera->node();
    rainPlace.setRotation(
        platform::Quaternion::fromEuler({0.0f, cameraPlace.eulerAngles().y, 0.0f}));
    if (mist) {
        travel(*mist, lastCamera_, cameraPlace.position());
        mist->shape().type = platform::ParticleShapeType::Hemisphere;
        mist->node().setPosition(cameraPlace.position() +
                                 platform::Vector3{0.0f, RainMistHeight, 0.0f});
    }
}

void RainScript::travel(platform::ParticleEmitter& emitter, std::optional<platform::Vector3>& last,
                        const platform::Vector3& now) {
    if (last) {
        const platform::Vector3 moved = now - *last;
        using Carry = platform::ParticleEmitter::Carry;
        // A move of exactly 10 m is still swept; only a longer one is put there at once.
        emitter.carryParticles(moved, moved.length() > kCutDistance ? Carry::AtOnce : Carry::Swept);
    }
    last = now;
}
