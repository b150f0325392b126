#include "content/autoplay/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/math/MathUtil.h"

namespace content {

namespace {

// The ball passes over the cup when its line runs this close to the flag, metres.
constexpr float kCupReach = 0.3f;
// A holing putt is struck to roll at least this far past the cup, metres.
constexpr float kPuttPastCup = 0.3f;
// Sideways uncertainty of where a ball ends up: this much plus a share of the distance.
constexpr float kSidewaysBase = 0.5f;
constexpr float kSidewaysShare = 0.04f;
// Small preferences, in metres of expected miss.
constexpr float kClubChangeCost = 0.5f;
constexpr float kDragCost = 0.2f;
constexpr float kTurnCost = 0.3f;  // per degree
constexpr float kAwkwardCost = 15;
// A holing putt's cost grows gently with its pace past the cup.
constexpr float kHolingPaceCost = 0.05f;
// A lofted shot needs a forward force of at least this share of its lift, and at least this
// share of its forward force left going forward once the lift leans back uphill: below that a
// tilt of a few degrees changes its carry by half (a putt does better).
constexpr float kLeastLoftedForce = 0.25f;
constexpr float kLeastForwardShare = 0.5f;
// A shot counts as the same as a lost one from within this many metres, this much force and this
// many degrees.
constexpr float kSameSpot = 5;
constexpr float kSameForce = 2 * kForcePerHeldFrame;
constexpr float kSameLine = 4;
// A rest on a bank counts as this share of water: taken only when every shot is wetter.
constexpr float kBankShare = 0.1f;
// How often the hand is a little off.
constexpr float kLineSlipChance = 0.3f;
constexpr float kForceSlipChance = 0.2f;
// The hand is steady on putts and on shots shorter than this, metres.
constexpr float kSteadyBelow = 15;

float groundDistance(const platform::Vector3& from, const platform::Vector3& to) {
    const float x = to.x - from.x;
    const float z = to.z - from.z;
    return std::sqrt(x * x + z * z);
}

}  // namespace

platform::Vector3 ShotPlanner::direction(float yawDegrees) {
    const float radians = yawDegrees * platform::degToRad;
    return {std::sin(radians), 0, std::cos(radians)};
}

float ShotPlanner::yawOf(const platform::Vector3& direction) {
    float yaw = std::atan2(direction.x, direction.z) * platform::radToDeg;
    if (yaw < 0) yaw += 360;
    return yaw;
}

float ShotPlanner::pitchTowards(const ShotSituation& situation) {
    return std::atan2(situation.flag.y - situation.ball.y,
                      groundDistance(situation.ball, situation.flag)) *
           platform::radToDeg;
}

bool ShotPlanner::steadyLoft(const ShotSituation& situation, const ClubOption& option,
                             float force) {
    if (option.putter()) return true;
    // The ball's forward axis points at the flag, so facing uphill its up axis leans back and
    // sends some of the lift backwards; a ball woken on a slope may also tilt a few degrees.
    const float tilt = pitchTowards(situation) * platform::degToRad;
    const float forward = force * std::cos(tilt) - option.lift * std::sin(tilt);
    return force >= kLeastLoftedForce * option.lift &&
           forward >= kLeastForwardShare * force * std::cos(tilt);
}

int ShotPlanner::heldFrames(float startForce, float force) {
    const float frames = std::ceil((force - startForce) / kForcePerHeldFrame - 1e-3f);
    return std::max(1, static_cast<int>(frames));
}

ShotPrediction ShotPlanner::predict(const ShotSituation& situation, const ShotModel& model,
                                    const ClubOption& option, float force) {
    const float toFlag = groundDistance(situation.ball, situation.flag);
    const float climb = situation.flag.y - situation.ball.y;
    const float pitch = pitchTowards(situation);
    // Towards a point short of the flag the ground is taken to climb in proportion.
    ShotPrediction prediction = model.predict(force, option.lift, 0, pitch);
    if (toFlag > 0.01f && prediction.carry > 0)
        prediction = model.predict(force, option.lift,
                                   climb * std::min(prediction.carry / toFlag, 1.0f), pitch);
    return prediction;
}

ShotPlan ShotPlanner::evaluate(const ShotSituation& situation, const ClubOption& option,
                               float force, const ShotPrediction& prediction, float yaw,
                               bool drag) {
    ShotPlan plan{.option = &option, .force = force, .yaw = yaw, .drag = drag};
    const platform::Vector3 line = direction(yaw);
    const platform::Vector3 rest = situation.ball + line * prediction.total;
    plan.expectedMiss = groundDistance(rest, situation.flag);
    plan.expectedTotal = prediction.total;
    plan.spread = prediction.spread;

    // A putt along the flag line that should still be rolling at the cup.
    const platform::Vector3 across = situation.flag - situation.ball;
    const float along = across.x * line.x + across.z * line.z;
    const float aside = std::abs(across.x * line.z - across.z * line.x);
    plan.holing = option.putter() && aside < kCupReach &&
                  prediction.total * (1 - prediction.spread) >= along + kPuttPastCup;
    return plan;
}

void ShotPlanner::measureWetness(const ShotSituation& situation, const HazardMap& hazards,
                                 const ShotModel& model, ShotPlan& plan) {
    const ShotPrediction prediction = predict(situation, model, *plan.option, plan.force);
    const float near = plan.option->putter() ? 0 : prediction.carry * (1 - prediction.spread);
    const float far = prediction.total * (1 + prediction.spread) + kSidewaysBase;
    plan.wetShare = hazards.wetShare(situation.ball, direction(plan.yaw), near, far,
                                     kSidewaysBase + kSidewaysShare * prediction.total);
    // A ball left on a bank may roll off when it is woken for the next shot; putts that should
    // drop are not left anywhere.
    if (!plan.holing && plan.wetShare < kBankShare) {
        const platform::Vector3 rest = situation.ball + direction(plan.yaw) * prediction.total;
        if (hazards.steep(rest.x, rest.z)) plan.wetShare = kBankShare;
    }
    for (const LostShot& lost : situation.lost) {
        if (groundDistance(lost.from, situation.ball) < kSameSpot &&
            lost.lift == plan.option->lift && std::abs(lost.force - plan.force) < kSameForce &&
            std::abs(lost.yaw - plan.yaw) < kSameLine)
            plan.wetShare = 1;
    }
}

float ShotPlanner::cost(const ShotSituation& situation, const ShotPlan& plan) {
    // The miss as predicted and the prediction's own uncertainty together, so a shot the model
    // knows well beats a longer guess; a line off the flag's costs a little per degree.
    const float doubt = plan.spread * plan.expectedTotal;
    float value = std::sqrt(plan.expectedMiss * plan.expectedMiss + doubt * doubt);
    if (plan.holing) value = kHolingPaceCost * plan.expectedMiss;
    value += kTurnCost * std::abs(plan.yaw - situation.flagYaw);
    if (plan.awkward) value += kAwkwardCost;
    if (plan.option != situation.chosen) value += kClubChangeCost;
    if (plan.drag) value += kDragCost;
    return value;
}

ShotPlan ShotPlanner::plan(const ShotSituation& situation, const HazardMap& hazards,
                           const ShotModel& model, platform::Random& hand) const {
    // The lines: the flag line as the ball faces it, and the yaws a drag holds.
    struct Line {
        float yaw;
        bool drag;
    };
    std::vector<Line> lines;
    if (situation.facesFlag) lines.push_back({situation.flagYaw, false});
    const float lowest =
        std::max(situation.lowestDragYaw + kYawStep, situation.flagYaw - kWidestTurn);
    const float highest =
        std::min(situation.highestDragYaw - kYawStep, situation.flagYaw + kWidestTurn);
    for (float yaw = std::round(lowest); yaw <= highest; yaw += kYawStep)
        lines.push_back({yaw, true});
    if (lines.empty()) {
        // No drag holds a yaw away from the band's ends: take the nearest one.
        lines.push_back(
            {std::clamp(situation.flagYaw, situation.lowestDragYaw, situation.highestDragYaw),
             true});
    }

    std::vector<ShotPlan> candidates;
    for (const ClubOption& option : kClubOptions) {
        for (int frames = 1;; ++frames) {
            const float force = std::min(
                situation.startForce + kForcePerHeldFrame * static_cast<float>(frames), option.cap);
            if (!steadyLoft(situation, option, force)) {
                if (force >= option.cap) break;
                continue;
            }
            const ShotPrediction prediction = predict(situation, model, option, force);
            for (const Line& line : lines) {
                candidates.push_back(
                    evaluate(situation, option, force, prediction, line.yaw, line.drag));
            }
            if (force >= option.cap) break;
        }
    }
    // The awkward range: too far for the putter, too near for a steady lofted shot. A ball left
    // there costs a stroke more than its distance says.
    const float puttReach = model.predict(kClubOptions.back().cap, 0, 0).total;
    const ClubOption& shortest = kClubOptions[3];  // the lowest lift of the lofted distances
    const float loftReach =
        model
            .predict(std::ceil(kLeastLoftedForce * shortest.lift / kForcePerHeldFrame) *
                         kForcePerHeldFrame,
                     shortest.lift, 0)
            .total;
    for (ShotPlan& candidate : candidates) {
        candidate.awkward = !candidate.holing && candidate.expectedMiss > puttReach &&
                            candidate.expectedMiss < loftReach;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const ShotPlan& a, const ShotPlan& b) {
                         return cost(situation, a) < cost(situation, b);
                     });

    // The best dry shot; if none is dry, the one with the least water.
    ShotPlan* best = nullptr;
    for (ShotPlan& candidate : candidates) {
        measureWetness(situation, hazards, model, candidate);
        if (!best || candidate.wetShare < best->wetShare) best = &candidate;
        if (candidate.wetShare == 0) break;
    }
    if (!best) {
        // Putts are always steady, so this cannot happen; if it does, a putt on the first line.
        ShotPlan putt;
        putt.option = &kClubOptions.back();
        putt.force = putt.option->cap;
        putt.yaw = lines.front().yaw;
        putt.drag = lines.front().drag;
        return putt;
    }
    ShotPlan chosen = *best;

    // The hand: now and then a degree off the line or one frame more or less on the button.
    const float toFlag = groundDistance(situation.ball, situation.flag);
    const bool steady = chosen.holing || chosen.option->putter() || toFlag < kSteadyBelow;
    auto stillDry = [&](ShotPlan variant) {
        measureWetness(situation, hazards, model, variant);
        return variant.wetShare <= chosen.wetShare;
    };
    if (!steady && hand.value() < kLineSlipChance) {
        const float slip = hand.value() < 0.5f ? -kYawStep : kYawStep;
        const float yaw = chosen.yaw + slip;
        if (yaw > situation.lowestDragYaw + kYawStep && yaw < situation.highestDragYaw - kYawStep) {
            ShotPlan variant =
                evaluate(situation, *chosen.option, chosen.force,
                         predict(situation, model, *chosen.option, chosen.force), yaw, true);
            if (stillDry(variant)) chosen = variant;
        }
    }
    if (hand.value() < kForceSlipChance) {
        // A holing putt only ever comes out a little firm.
        const float slip =
            chosen.holing || hand.value() < 0.5f ? kForcePerHeldFrame : -kForcePerHeldFrame;
        const float force = std::min(chosen.force + slip, chosen.option->cap);
        if (force > situation.startForce && force != chosen.force) {
            ShotPlan variant =
                evaluate(situation, *chosen.option, force,
                         predict(situation, model, *chosen.option, force), chosen.yaw, chosen.drag);
            if (stillDry(variant)) chosen = variant;
        }
    }
    return chosen;
}

}  // namespace content
