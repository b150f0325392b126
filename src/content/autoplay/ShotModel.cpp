#include "content/autoplay/ShotModel.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// A flight gives up after this many physics steps (a minute at the usual step).
constexpr int kMaximumFlightSteps = 3000;
// A lofted ball bounces and rolls on by about this share of its carry.
constexpr float kPriorRollShare = 0.15f;
// A putted ball slows by about this much on a green (rolling friction and drag), m/s^2.
constexpr float kPriorPuttDeceleration = 6;
// Forces this far apart (force units) still tell each other something.
constexpr float kForceSimilarity = 300;
// A shot of another lift counts this much of one of the same lift; putts and lofted shots never
// inform each other.
constexpr float kOtherLiftWeight = 0.3f;
// The prior counts as this many observations.
constexpr float kPriorWeight = 0.5f;
// Ratios are held to this range, so one freak shot cannot wreck the table.
constexpr float kLowestRatio = 0.25f;
constexpr float kHighestRatio = 4;

}  // namespace

ShotPrediction ShotModel::prior(float force, float lift, float rise) const {
    const float speed = force * physics_.step / physics_.mass;
    ShotPrediction prediction;
    if (lift <= 0) {
        prediction.total = speed * speed / (2 * kPriorPuttDeceleration);
        return prediction;
    }
    // Steps the flight the way the physics does: drag, gravity, then the move.
    float forward = speed;
    float up = lift * physics_.step / physics_.mass;
    float distance = 0;
    float height = 0;
    const float damping = 1 / (1 + physics_.drag * physics_.step);
    for (int i = 0; i < kMaximumFlightSteps; ++i) {
        forward *= damping;
        up = up * damping - physics_.gravity * physics_.step;
        const float nextHeight = height + up * physics_.step;
        const float nextDistance = distance + forward * physics_.step;
        if (up < 0 && nextHeight <= rise) {
            // Lands between the two steps.
            const float share = (height - rise) / std::max(height - nextHeight, 1e-6f);
            distance += (nextDistance - distance) * std::clamp(share, 0.0f, 1.0f);
            break;
        }
        height = nextHeight;
        distance = nextDistance;
    }
    prediction.carry = distance;
    prediction.total = distance * (1 + kPriorRollShare);
    return prediction;
}

ShotModel::Correction ShotModel::correction(float force, float lift) const {
    float carryWeight = kPriorWeight;
    float carrySum = kPriorWeight;
    float totalWeight = kPriorWeight;
    float totalSum = kPriorWeight;
    for (const Observation& seen : observations_) {
        if ((seen.lift <= 0) != (lift <= 0)) continue;
        const float apart = (seen.force - force) / kForceSimilarity;
        float weight = std::exp(-apart * apart);
        if (seen.lift != lift) weight *= kOtherLiftWeight;
        totalWeight += weight;
        totalSum += weight * seen.totalRatio;
        if (seen.carryRatio) {
            carryWeight += weight;
            carrySum += weight * *seen.carryRatio;
        }
    }
    return {carrySum / carryWeight, totalSum / totalWeight, totalWeight - kPriorWeight};
}

ShotPrediction ShotModel::predict(float force, float lift, float rise) const {
    ShotPrediction prediction = prior(force, lift, rise);
    const Correction ratio = correction(force, lift);
    prediction.carry *= ratio.carry;
    // A ball never rests short of where it first came down.
    prediction.total = std::max(prediction.total * ratio.total, prediction.carry);
    prediction.spread = 0.05f + 0.25f / std::sqrt(1 + ratio.weight);
    return prediction;
}

void ShotModel::learn(float force, float lift, float rise, std::optional<float> carry,
                      float total) {
    const ShotPrediction expected = prior(force, lift, rise);
    auto ratio = [](float measured, float predicted) {
        return std::clamp(measured / std::max(predicted, 0.01f), kLowestRatio, kHighestRatio);
    };
    Observation seen{force, lift, std::nullopt, ratio(total, expected.total)};
    if (carry && lift > 0) seen.carryRatio = ratio(*carry, expected.carry);
    observations_.push_back(seen);
}

}  // namespace content
