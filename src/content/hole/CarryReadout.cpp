#include "content/hole/CarryReadout.h"

#include <algorithm>
#include <cmath>

#include "content/autoplay/HolePilot.h"
#include "content/autoplay/ShotModel.h"
#include "gameplay/BallControl.h"
#include "gameplay/SelectShots.h"
#include "gameplay/ShotDistances.h"
#include "platform/core/Engine.h"
#include "platform/core/math/MathUtil.h"

namespace content {

namespace {

constexpr float kMetresPerYard = 0.9144f;

}  // namespace

std::string CarryReadout::describe(float metres, bool putt) {
    // Short distances to the half yard, as the putter's labels give them.
    const float yards = std::max(metres, 0.0f) / kMetresPerYard;
    std::string number;
    if (yards < 20) {
        const long halves = std::lround(yards * 2);
        number = std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
    } else {
        number = std::to_string(std::lround(yards));
    }
    return std::string(putt ? "roll " : "carry ") + number + " yd";
}

void CarryReadout::lateUpdate() {
    platform::Text* shown = text.get();
    const auto& ball = BallControl::instance;
    if (!shown || !ball || ball->isDestroyed()) return;
    // Held, or let go and waiting for the launch (the bar keeps its fill until then).
    const bool playing = ball->ispointer || ball->FillAmount > 0;
    if (!playing) {
        shownForce_ = shownLift_ = -1;
        if (!shown->text().empty()) shown->setText("");
        return;
    }
    if (ball->zforce == shownForce_ && ball->yforce == shownLift_) return;
    shownForce_ = ball->zforce;
    shownLift_ = ball->yforce;

    ShotModel model;
    model.setPhysics(HolePilot::physicsOf(*platform::engine(), *ball));
    // The push goes along the ball's own axes: up a slope some of it leans back.
    const platform::Vector3 forward = ball->node().forward();
    const float pitch = std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * platform::radToDeg;
    const bool putt = ball->yforce <= 0;
    if (!putt) {
        shown->setText(describe(model.predict(ball->zforce, ball->yforce, 0, pitch).carry, false));
        return;
    }
    // A putt slides against the grass, so its length grows with the square of its speed: from
    // the label's length at the distance's full force (which the force table is set to give).
    const auto& panel = SelectShots::instance;
    const ShotDistance* row = panel && !panel->isDestroyed() ? chosenShotDistance(*panel) : nullptr;
    if (!row || row->buildUpUpperBound <= 0) {
        shown->setText("");
        return;
    }
    const float share =
        ball->zforce * std::cos(pitch * platform::degToRad) / row->buildUpUpperBound;
    shown->setText(describe(row->labelYards * kMetresPerYard * share * share, true));
}

}  // namespace content
