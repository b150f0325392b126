#include "content/autoplay/ShotModel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/MathUtil.h"

namespace content {

namespace {

// A flight gives up after this many physics steps (a minute at the usual step).
constexpr int kMaximumFlightSteps = 3000;
// A lofted ball bounces and rolls on by about this share of its carry.
constexpr float kPriorRollShare = 0.15f;
// A sliding ball also loses speed to the air and its spin: at least this much, m/s^2.
constexpr float kLeastPuttDeceleration = 1;
// Forces whose logarithms lie this far apart still inform each other.
constexpr float kLogForceWidth = 0.5f;
// A lofted shot of another lift counts this much of one of the same lift.
constexpr float kOtherLiftWeight = 0.3f;
// The fit is drawn towards the kind's mean log ratio with this weight, and its slope towards the
// prior's shape with this one.
constexpr float kMeanWeight = 0.3f;
constexpr float kSlopeStiffness = 1;
// The mean log ratio counts the prior's own ratio of 1 as this much of an observation.
constexpr float kPriorWeight = 0.1f;
// The scatter of past shots widens a prediction's spread by at most this much.
constexpr float kWidestScatter = 0.5f;
// Log ratios are held to this size, so one freak shot cannot wreck the table.
constexpr float kLargestLogRatio = 4.6f;  // a factor of 100

float logRatio(float measured, float predicted) {
    const float ratio = std::max(measured, 0.01f) / std::max(predicted, 0.01f);
    return std::clamp(std::log(ratio), -kLargestLogRatio, kLargestLogRatio);
}

// Weighted straight-line fit of values against offsets, drawn towards 0 at offset 0 with weight
// `pull` and towards a flat line with `stiffness`; the fitted value at offset 0.
struct LineFit {
    float weight = 0, offset = 0, offsetSquared = 0, value = 0, valueOffset = 0;
    void add(float w, float d, float v) {
        weight += w;
        offset += w * d;
        offsetSquared += w * d * d;
        value += w * v;
        valueOffset += w * v * d;
    }
    float atZero(float pull, float stiffness) const {
        const float a = weight + pull, b = offset, c = offsetSquared + stiffness;
        const float determinant = a * c - b * b;
        if (determinant <= 1e-9f) return 0;
        return (value * c - valueOffset * b) / determinant;
    }
};

}  // namespace

ShotPrediction ShotModel::prior(float force, float lift, float rise, float pitch) const {
    const float perForce = physics_.step / physics_.mass;
    const float tilt = pitch * platform::degToRad;
    ShotPrediction prediction;
    if (lift <= 0) {
        const float speed = force * std::cos(tilt) * perForce;
        const float slowing =
            std::max(physics_.groundFriction * physics_.gravity, kLeastPuttDeceleration);
        prediction.total = speed * speed / (2 * slowing);
        return prediction;
    }
    // Steps the flight the way the physics does: drag, air drag, gravity, then the move.
    float forward = (force * std::cos(tilt) - lift * std::sin(tilt)) * perForce;
    float up = (force * std::sin(tilt) + lift * std::cos(tilt)) * perForce;
    float distance = 0;
    float height = 0;
    const float damping = 1 / (1 + physics_.drag * physics_.step);
    for (int i = 0; i < kMaximumFlightSteps; ++i) {
        forward *= damping;
        up *= damping;
        const float now = std::sqrt(forward * forward + up * up);
        if (physics_.airDrag > 0 && now > 0) {
            const float slowing = std::min(
                physics_.airDrag * std::pow(now, physics_.airDragExponent) * physics_.step / now,
                1.0f);
            forward -= forward * slowing;
            up -= up * slowing;
        }
        up -= physics_.gravity * physics_.step;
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
    const float logForce = std::log(std::max(force, 1.0f));
    // The kind's mean log ratios, drawn a little towards the prior.
    float count = 0, totalSum = 0, carryCount = 0, carrySum = 0;
    for (const Observation& seen : observations_) {
        if ((seen.lift <= 0) != (lift <= 0)) continue;
        const float weight = seen.lift == lift ? 1 : kOtherLiftWeight;
        count += weight;
        totalSum += weight * seen.totalLogRatio;
        if (seen.carryLogRatio) {
            carryCount += weight;
            carrySum += weight * *seen.carryLogRatio;
        }
    }
    const float totalMean = totalSum / (count + kPriorWeight);
    const float carryMean = carrySum / (carryCount + kPriorWeight);

    LineFit total;
    LineFit carry;
    for (const Observation& seen : observations_) {
        if ((seen.lift <= 0) != (lift <= 0)) continue;
        const float apart = (seen.logForce - logForce) / kLogForceWidth;
        float weight = std::exp(-apart * apart);
        if (seen.lift != lift) weight *= kOtherLiftWeight;
        const float offset = seen.logForce - logForce;
        total.add(weight, offset, seen.totalLogRatio - totalMean);
        if (seen.carryLogRatio) carry.add(weight, offset, *seen.carryLogRatio - carryMean);
    }
    const float fitted = total.atZero(kMeanWeight, kSlopeStiffness);
    // How far the shots near this force strayed from the fit: a kind of shot that the ground
    // makes erratic keeps a wide spread however often it is seen.
    float strayed = 0;
    for (const Observation& seen : observations_) {
        if ((seen.lift <= 0) != (lift <= 0)) continue;
        const float apart = (seen.logForce - logForce) / kLogForceWidth;
        float weight = std::exp(-apart * apart);
        if (seen.lift != lift) weight *= kOtherLiftWeight;
        const float miss = seen.totalLogRatio - totalMean - fitted;
        strayed += weight * miss * miss;
    }
    return {carryMean + carry.atZero(kMeanWeight, kSlopeStiffness), totalMean + fitted,
            total.weight, std::sqrt(strayed / (total.weight + 1))};
}

ShotPrediction ShotModel::predict(float force, float lift, float rise, float pitch) const {
    ShotPrediction prediction = prior(force, lift, rise, pitch);
    const Correction ratio = correction(force, lift);
    prediction.carry *= std::exp(ratio.carry);
    // A ball never rests short of where it first came down.
    prediction.total *= std::exp(ratio.total);
    if (prediction.carry > 0) prediction.total = std::max(prediction.total, prediction.carry);
    prediction.spread =
        0.05f + 0.25f / std::sqrt(1 + ratio.weight) + std::min(ratio.scatter, kWidestScatter);
    return prediction;
}

void ShotModel::learn(float force, float lift, float rise, float pitch, std::optional<float> carry,
                      float total) {
    const ShotPrediction expected = prior(force, lift, rise, pitch);
    Observation seen{std::log(std::max(force, 1.0f)), lift, std::nullopt,
                     logRatio(total, expected.total)};
    if (carry && lift > 0) seen.carryLogRatio = logRatio(*carry, expected.carry);
    observations_.push_back(seen);
}

}  // namespace content
