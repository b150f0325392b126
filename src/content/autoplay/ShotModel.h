// How far a shot goes, as the autoplay believes: a prior worked out from the ball's physics,
// corrected by what the shots of this run actually did.
//
// The prior: the push leaves the ball with force x step / mass along its axes (a ball facing up
// a slope sends some of its lift backwards); a lofted ball then flies under
// gravity, the rigid body's drag and the air drag (coefficient x speed^exponent) until it comes
// down, and bounces on by a share of its carry; a putted ball slides to rest against the ground's
// friction (the product of the ball's and the ground's friction times gravity).
//
// The correction: every observation is the logarithm of the ratio of a measured carry and rest
// distance to the prior's. A prediction fits those log ratios around its force (in the
// logarithm of the force, weighting nearby forces most) with a straight line, drawn towards the
// mean of all observations of the kind, so one shot already rescales the whole table and a few
// shots bend it to the real shape; the more those shots scatter around the fit, the wider the
// prediction's spread. Putts and lofted shots never inform each other; lofted shots
// of another lift count less. Distances are metres along the ground.
#pragma once

#include <optional>
#include <vector>

namespace content {

struct BallPhysics {
    float mass = 1;                // kilograms
    float drag = 0;                // velocity *= 1 / (1 + drag x step) every physics step
    float airDrag = 0;             // deceleration at 1 m/s, m/s^2
    float airDragExponent = 2;     // of the speed
    float step = 0.02f;            // seconds
    float gravity = 9.81f;         // metres per second squared, downwards
    float groundFriction = 0.36f;  // the ball's friction times the ground's
};

struct ShotPrediction {
    float carry = 0;   // to the first bounce; 0 for a putt, which rolls from the start
    float total = 0;   // to where the ball rests
    float spread = 0;  // relative uncertainty of both, 0.05 to 0.8
};

class ShotModel {
  public:
    void setPhysics(const BallPhysics& physics) { physics_ = physics; }
    const BallPhysics& physics() const { return physics_; }

    // A shot of `force` along the ball's forward axis and `lift` along its up axis, the forward
    // axis `pitch` degrees above level, towards a point `rise` metres above the ball.
    ShotPrediction predict(float force, float lift, float rise, float pitch = 0) const;
    // What a shot did: the carry when a bounce was seen, and the distance at rest.
    void learn(float force, float lift, float rise, float pitch, std::optional<float> carry,
               float total);
    size_t observations() const { return observations_.size(); }

  private:
    struct Observation {
        float logForce;
        float lift;
        std::optional<float> carryLogRatio;
        float totalLogRatio;
    };
    ShotPrediction prior(float force, float lift, float rise, float pitch) const;
    // The fitted log ratio at the force, and the weight of the evidence near it.
    struct Correction {
        float carry = 0;
        float total = 0;
        float weight = 0;
        float scatter = 0;  // of the log ratios near the force around the fit
    };
    Correction correction(float force, float lift) const;

    BallPhysics physics_;
    std::vector<Observation> observations_;
};

}  // namespace content
