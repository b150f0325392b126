// The shot: the press of the shot button, the power and points step while it is held, the release
// and, one second later, the launch.
//
// The forward force climbs by 50 per frame to the chosen distance's upper bound while the power
// bar fills (0.4 per second) and sinks by 5 per frame to its lower bound while the bar empties
// (0.5 per second); the values are physics force units, applied for one physics step at launch.
#include "audio/Sound.h"
#include "cameras/CameraDirection.h"
#include "common/EditorReference.h"
#include "common/StoreKeys.h"
#include "gameplay/BallControl.h"
#include "gameplay/BallLaunch.h"
#include "gameplay/SelectShots.h"
#include "gameplay/ShotDistances.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/physics/RigidBody.h"

using platform::log;
using platform::toText;

namespace {

constexpr const char* kOwner = "BallControl";

const ShotDistance* chosenDistance() {
    auto* shots = game::require(SelectShots::instance, kOwner, "SelectShots.instance");
    return shots ? chosenShotDistance(*shots) : nullptr;
}

// The 228-yard line also names the lift.
void logDistance(const ShotDistance& row, float lift) {
    if (row.flag == &SelectShots::is228) {
        log(row.logLine + toText(lift));
    } else {
        log(row.logLine);
    }
}

}  // namespace

void BallControl::OnPointerDown() {
    if (!shotMayBePlayed()) return;
    ispointer = true;
    // Undoes the freeze of a water reset.
    if (auto* body = ballBody()) body->setConstraints(platform::RigidBodyConstraints::None);
    log("pointerDown " + toText(ispointer));
}

void BallControl::powerAndPointsStep() {
    const float frameTime = platform::engine()->clock().deltaTime();

    // Build-up phase: the bar fills.
    if (ispointer && !isfillamount) {
        zforce += 50;
        log("down  " + toText(zforce));
        if (const ShotDistance* row = chosenDistance()) {
            const float beforeBound = zforce;
            if (zforce >= row->buildUpUpperBound) zforce = row->buildUpUpperBound;
            yforce = row->buildUpLift;
            logDistance(*row, yforce);
            if (row->flag == &SelectShots::is13) log("zforce " + toText(beforeBound));
        }
        FillAmount += 0.4f * frameTime;
        showFill(content, FillAmount, "content");
        if (FillAmount >= 1) {
            // Full: the fall-off begins in this same frame.
            isfillamount = true;
            FillAmount = 1;
        }
    }

    // Fall-off phase: the bar empties; an empty bar earns nothing in that frame.
    if (ispointer && isfillamount) {
        zforce -= 5;
        if (const ShotDistance* row = chosenDistance()) {
            if (zforce <= row->fallOffLowerBound) zforce = row->fallOffLowerBound;
            yforce = row->fallOffLift;
            logDistance(*row, yforce);
        }
        FillAmount -= 0.5f * frameTime;
        showFill(content, FillAmount, "content");
        if (FillAmount <= 0) {
            isfillamount = false;
            FillAmount = 0;
            return;
        }
    }

    // Points, also while the button is up: per frame, so they grow with the frame rate.
    if (FillAmount >= 0.7f) {
        score += 3;
    } else if (FillAmount >= 0.2f) {
        score += 1;
    }
}

void BallControl::OnPointerUp() {
    // Only the release of a press that began a shot plays it.
    if (!ispointer) return;
    launchPending_ = true;
    iswater_drowned = false;
    isbtnup = true;
    ispointer = false;
    setActive(healthbar_obj, false, "healthbar_obj");
    setActive(forceBtn, false, "forceBtn");

    // The chase camera stops turning and only follows the ball.
    if (auto* camera = game::require(CameraDirection::instance, kOwner, "CameraDirection.instance"))
        camera->rotationDamping = 0;

    const int golfer = golferIndex();
    if (golfer == 0 || golfer == 1)
        fire(golferAnimation(golfer), "isgolf", golfer == 0 ? "varlogolf_anim" : "denrikgolf_anim");

    startRoutine(GolfSound());
    startRoutine(Delay_Pointerup());
    log("pointerUp " + toText(ispointer));
    store::markInstructionsSeen();
}

platform::Routine BallControl::GolfSound() {
    co_await platform::WaitSeconds{0.7f};
    if (auto* sound = game::require(Sound::instance, kOwner, "Sound.instance")) sound->PlaySound(0);
}

platform::Routine BallControl::Delay_Pointerup() {
    co_await platform::WaitSeconds{1};
    launchPending_ = false;
    FillAmount = 0;
    showFill(content, 0, "content");
    show(scoreText, toText(score), "scoreText");
    isarrowactive = true;
    ++levelcounter_failed;

    setActive(arrow, false, "arrow");
    if (auto* arrowObject = arrow.get()) arrowObject->node().setRotation(Rotation);

    // One push along the ball's own axes, as a force for the next physics step: the ball gains
    // force x step length / mass. The forward axis is the flag line, or the aim after a drag.
    if (auto* body = ballBody()) launchBall(*body, yforce, zforce);

    --int_Shot;
    show(shotText, toText(int_Shot), "shotText");
    log("shot " + toText(int_Shot));
    log("score " + toText(score));
    isground = false;
}
