// How far a shot goes, as the autoplay believes: a prior worked out from the ball's physics (its
// mass and drag, the physics step and gravity: the push gives the ball force x step / mass, then
// it flies under gravity and drag) corrected by what the shots of this run actually did. Each
// observation is the ratio of a measured carry and rest distance to the prior's; a prediction
// takes the mean ratio of the observations with a similar force and lift, weighted by how
// similar, together with the prior's own ratio of 1. Distances are metres along the ground.
#pragma once

#include <optional>
#include <vector>

namespace content {

struct BallPhysics {
    float mass = 1;         // kilograms
    float drag = 0;         // velocity *= 1 / (1 + drag x step) every physics step
    float step = 0.02f;     // seconds
    float gravity = 9.81f;  // metres per second squared, downwards
};

struct ShotPrediction {
    float carry = 0;   // to the first bounce; 0 for a putt, which rolls from the start
    float total = 0;   // to where the ball rests
    float spread = 0;  // relative uncertainty of both, 0.05 to 0.3
};

class ShotModel {
  public:
    void setPhysics(const BallPhysics& physics) { physics_ = physics; }

    // A shot of `force` forward and `lift` up towards a point `rise` metres above the ball.
    ShotPrediction predict(float force, float lift, float rise) const;
    // What a shot did: the carry when a bounce was seen, and the distance at rest.
    void learn(float force, float lift, float rise, std::optional<float> carry, float total);
    size_t observations() const { return observations_.size(); }

  private:
    struct Observation {
        float force;
        float lift;
        std::optional<float> carryRatio;
        float totalRatio;
    };
    ShotPrediction prior(float force, float lift, float rise) const;
    // Weighted mean ratio near (force, lift) and the weight of the evidence behind it.
    struct Correction {
        float carry = 1;
        float total = 1;
        float weight = 0;
    };
    Correction correction(float force, float lift) const;

    BallPhysics physics_;
    std::vector<Observation> observations_;
};

}  // namespace content
