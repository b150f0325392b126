/*
 * Plays random shots through the game's own buttons on hole after hole, and records what became of
 * them. beforeFrame is the entry point: it opens holes, lets a running gesture finish, checks the
 * ball, then hands over to ready or flight according to the phase. A shot goes through Ready,
 * Club, Aim, Shoot, Launch and Flight, then back to Ready until the hole is Done. Counts and
 * faults go to the last entry of holes_, so a hole must be opened before anything is recorded.
 */
#include "content/stress/RandomShots.h"

#include "common/StoreKeys.h"
#include "content/autoplay/ClubOptions.h"
#include "content/courses/Courses.h"
#include "content/stress/StressChecks.h"
#include "gameplay/BallControl.h"
#include "gameplay/SelectShots.h"
#include "platform/core/TextFormat.h"
#include "platform/physics/RigidBody.h"
#include "platform/scenes/SceneManager.h"

namespace content {

namespace {

// Two courses' worth: next_ counts straight through both, so next_ equal to kCourseHoleCount means
// course 2, hole 0.
constexpr int kHoles = 2 * kCourseHoleCount;

template <typename T>
T* alive(const std::shared_ptr<T>& instance) {
    return instance && !instance->isDestroyed() ? instance.get() : nullptr;
}

}  // namespace

// Every choice draws from this one seeded stream, so adding or moving a draw changes all the
// choices after it for the same seed.
RandomShots::RandomShots(const RandomShotsSettings& settings)
    : settings_(settings), random_(settings.seed) {}

// Restarts the clock that the waiting limits are measured from, so each phase gets its own
// allowance.
void RandomShots::enter(Phase phase, platform::Engine& engine) {
    phase_ = phase;
    phaseStart_ = engine.clock().time();
}

// A fault ends the hole: with the phase at Done, the next beforeFrame opens the following hole or
// stops the run.
void RandomShots::fault(const std::string& what) {
    holes_.back().faults.push_back(what);
    phase_ = Phase::Done;
}

void RandomShots::openNextHole(platform::Engine& engine) {
    if (next_ >= kHoles) return;
    HoleShots hole;
    hole.course = 1 + next_ / kCourseHoleCount;
    hole.hole = next_ % kCourseHoleCount;
    ++next_;
    holes_.push_back(hole);
    // The hole as a later visit sees it (instructions and help read), in a random weather and
    // with a random golfer.
    store::setHoleNumber(hole.hole);
    // These settings are stored before loadScene, so that the scene finds them when it loads.
    store::markInstructionsSeen();
    store::markHelpSeen();
    store::setWeather(static_cast<store::Weather>(random_.range(0, 3)));
    store::setGolfer(random_.range(0, 2));
    engine.scenes().loadScene("Mode" + std::to_string(hole.course));
    enter(Phase::Ready, engine);
}

bool RandomShots::beforeFrame(platform::Engine& engine) {
    if (phase_ == Phase::Open || phase_ == Phase::Done) {
        if (next_ >= kHoles) return false;
        openNextHole(engine);
        return true;
    }
    // While a gesture runs, neither the ball checks nor the time limits are looked at; they resume
    // once it is over.
    if (!gestures_.idle()) {
        gestures_.beforeFrame(engine);
        return true;
    }
    BallControl* ball = alive(BallControl::instance);
    const double waited = engine.clock().time() - phaseStart_;
    if (!ball) {
        if (waited > kLongestWait) fault("no ball on the hole");
        return true;
    }
    if (const std::string found = checkBall(engine); !found.empty()) {
        fault(found);
        return true;
    }
    if (phase_ == Phase::Launch || phase_ == Phase::Flight) {
        flight(engine, *ball);
    } else {
        ready(engine, *ball);
    }
    // Starts a gesture queued just above in this same frame instead of the next.
    if (!gestures_.idle()) gestures_.beforeFrame(engine);
    return true;
}

// From a ball that may be played: a club and a distance, an aim, a hold of the shot button.
void RandomShots::ready(platform::Engine& engine, BallControl& ball) {
    HoleShots& hole = holes_.back();
    if (engine.clock().time() - phaseStart_ > kLongestWait) {
        fault("the ball could not be played for " + platform::toText(kLongestWait) + " s");
        return;
    }
    if (gestures_.tapOnce(engine, "CloseInstruct") || gestures_.tapOnce(engine, "CloseHelp"))
        return;
    // Out of shots, or done with the hole.
    if (ball.int_Shot < 1 || ball.isvideo || hole.shots >= settings_.shotsPerHole) {
        phase_ = Phase::Done;
        return;
    }
    SelectShots* panel = alive(SelectShots::instance);
    if (!panel || ball.ispointer || ball.isarrowactive || ball.iswater_drowned) return;
    if (phase_ == Phase::Ready) {
        // The draw is used directly as an index into kClubOptions, so the range must leave out its
        // upper bound.
        clubOption_ = random_.range(0, static_cast<int>(kClubOptions.size()));
        enter(Phase::Club, engine);
    }
    if (phase_ == Phase::Club) {
        // Through the club panel to the distance, then closed again.
        const ClubOption& option = kClubOptions[static_cast<size_t>(clubOption_)];
        const bool clubOpen = panel->iswood || panel->isiron || panel->isputter;
        const char* control = nullptr;
        // One tap is made per pass and the panel's state is read afresh each time. From a closed
        // panel the taps run ShotActive, the club, the distance, then Back; if another club is
        // open, Back comes first. Despite its name, isshotclosed is true while the panel is open.
        if (chosenOption(*panel) == &option) {
            if (panel->isshotclosed) control = "Back";
        } else if (!panel->isshotclosed) {
            control = "ShotActive";
        } else if (clubOpen && !(panel->*option.clubOpen)) {
            control = "Back";
        } else {
            control = clubOpen ? option.distanceButton : option.clubButton;
        }
        if (control) {
            if (PointerGestures::visible(engine, control)) gestures_.tap(control);
            return;
        }
        enter(Phase::Aim, engine);
    }
    if (!PointerGestures::visible(engine, "ShotButton")) return;
    if (phase_ == Phase::Aim) {
        const float pixels = random_.range(-20.0f, 20.0f);
        const int frames = random_.range(0, 30);
        // With 0 frames there is no drag and the shot keeps the aim it has. The lambda copies its
        // values because it is called in later frames, after this function has returned.
        if (frames > 0) {
            gestures_.drag(
                "Arrow",
                [pixels, frames](int frame) -> std::optional<float> {
                    if (frame > frames) return std::nullopt;
                    return pixels;
                },
                frames + 2);
        }
        enter(Phase::Shoot, engine);
        return;
    }
    gestures_.hold("ShotButton", random_.range(1, 150));
    // Counted as soon as the hold is queued; flight takes it back if no launch follows.
    ++hole.shots;
    drownedAtLaunch_ = ball.drowned_int;
    enter(Phase::Launch, engine);
}

// After the release: the ball must be launched, then end at rest, in the cup or in the water.
void RandomShots::flight(platform::Engine& engine, BallControl& ball) {
    HoleShots& hole = holes_.back();
    const double waited = engine.clock().time() - phaseStart_;
    const platform::Vector3 at = ball.node().position();
    if (ball.isLevelclear) {
        ++hole.cups;
        phase_ = Phase::Done;
        return;
    }
    // The count is compared as well as the flag, so a ball that went into the water is still
    // noticed if the flag has been cleared by now.
    if (ball.iswater_drowned || ball.drowned_int > drownedAtLaunch_) {
        ++hole.water;
        enter(Phase::Ready, engine);
        return;
    }
    // Before the launch the ball still lies at rest, which the test below would take for a
    // finished shot. Rest is therefore judged only after isarrowactive has been seen set. The 5
    // seconds run from when the hold was queued, not from its release.
    if (phase_ == Phase::Launch) {
        if (ball.isarrowactive) {
            enter(Phase::Flight, engine);
        } else if (waited > 5) {
            // A hold that ended before the power counted: no shot was played.
            --hole.shots;
            enter(Phase::Ready, engine);
        }
        return;
    }
    const auto* body = ball.object().getComponent<platform::RigidBody>();
    // Without a body this stays false, so the shot ends in the fault below, reported with a speed
    // of 0.
    const bool resting = body && body->angularVelocity().x == 0.0f;
    if (ball.isground && !ball.isarrowactive && resting) {
        ++hole.rested;
        enter(Phase::Ready, engine);
        return;
    }
    // Measured from the frame the launch was noticed, since entering Flight restarted the clock.
    if (waited > kLongestShot) {
        fault("the ball never came to rest: at " + platform::toText(at) + " moving at " +
              platform::toText(body ? body->velocity().length() : 0.0f) + " m/s after " +
              platform::toText(kLongestShot) + " s");
    }
}

}  // namespace content
