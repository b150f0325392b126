/*
 * Runs the autoplay one frame at a time. While no gesture is under way, the hole pilot (with a
 * live ball) or the menu pilot (without one) may start the next through the shared gesture object,
 * which then gets its turn in the same frame. The run ends back at "Home" once a ball has been
 * seen, or when gestures stop coming.
 */
#include "content/autoplay/Autoplay.h"

#include "gameplay/BallControl.h"
#include "platform/scenes/SceneManager.h"

namespace content {

namespace {

std::string courseName(int course) {
    return course == 2 ? "High Meadows" : "Pebble Beach";
}

// Null also when the shared instance still holds a destroyed ball.
BallControl* runningHole() {
    const auto& ball = BallControl::instance;
    return ball && !ball->isDestroyed() ? ball.get() : nullptr;
}

}  // namespace

Autoplay::Autoplay(const AutoplaySettings& settings)
    : menus_({.course = settings.course, .golfer = settings.golfer, .weather = settings.weather}),
      holes_(settings.seed, card_) {
    std::string title = courseName(settings.course) + ", seed " + std::to_string(settings.seed);
    if (settings.golfer) title += ", golfer " + std::to_string(*settings.golfer);
    if (!settings.weather.empty()) title += ", " + settings.weather;
    card_.setTitle(title);
}

// A stall in mid-hole enters that hole as not cleared; without a live ball the card gains nothing.
Autoplay::Status Autoplay::fail(std::string reason) {
    failure_ = std::move(reason);
    closeCard();
    return status_ = Status::Failed;
}

void Autoplay::closeCard() {
    holes_.recordUnfinishedHole(runningHole());
}

Autoplay::Status Autoplay::beforeFrame(platform::Engine& engine) {
    const std::string& scene = engine.scenes().activeSceneName();
    const double now = engine.clock().unscaledTime();
    BallControl* ball = runningHole();
    // Latched, so that "Home" before the course does not count as its end.
    if (ball) onCourse_ = true;
    // The last hole's next button (or the home button) leads back to the title menu.
    if (onCourse_ && !ball && scene == "Home") {
        if (holes_.abandoned()) return fail("autoplay: the course was abandoned");
        return status_ = Status::Finished;
    }

    if (gestures_.idle()) {
        // A tap here uses up the turn: neither pilot decides in this frame.
        if (gestures_.tapOnce(engine, "AdClose")) {
        } else if (ball) {
            holes_.decide(engine, gestures_, *ball);
        } else {
            menus_.decide(engine, gestures_);
        }
        if (!gestures_.idle()) lastGesture_ = now;
    }
    gestures_.beforeFrame(engine);
    if (now - lastGesture_ > kStallSeconds) {
        return fail("autoplay: nothing to press in the scene " + scene + " for " +
                    std::to_string(static_cast<int>(kStallSeconds)) + " s");
    }
    return Status::Running;
}

}  // namespace content
