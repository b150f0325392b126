/*
 * Turns one stored gesture into pointer input, a step per frame. The starting methods only record
 * it; beforeFrame presses on its first call, waits or moves on later ones, and clears it on
 * release, which makes idle() true again. A new gesture overwrites an unfinished one without
 * releasing the pointer, so start one only when idle.
 */
#include "content/autoplay/PointerGestures.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace content {

bool PointerGestures::visible(platform::Engine& engine, const std::string& control) {
    return engine.ensureService<platform::EventSystem>().locateControl(control).has_value();
}

bool PointerGestures::reaches(platform::Engine& engine, const std::string& control) {
    return controls_.locate(engine, control).has_value();
}

void PointerGestures::tap(const std::string& control) {
    gesture_ = Gesture{.kind = Kind::Tap, .control = control};
}

bool PointerGestures::tapOnce(platform::Engine& engine, const std::string& control) {
    const double now = engine.clock().unscaledTime();
    auto last = lastTapped_.find(control);
    if (last != lastTapped_.end() && now - last->second < kRetapSeconds) return false;
    if (!reaches(engine, control)) return false;
    // The time counts from queuing, so a press dropped later in beforeFrame still blocks a retap.
    lastTapped_[control] = now;
    tap(control);
    return true;
}

void PointerGestures::hold(const std::string& control, int frames) {
    gesture_ = Gesture{.kind = Kind::Hold, .control = control, .frames = frames < 1 ? 1 : frames};
}

void PointerGestures::drag(const std::string& control, DragStep step, int maximumFrames) {
    gesture_ = Gesture{
        .kind = Kind::Drag, .control = control, .frames = maximumFrames, .step = std::move(step)};
}

bool PointerGestures::beforeFrame(platform::Engine& engine) {
    if (!gesture_) return true;
    platform::Input& input = engine.input();
    Gesture& gesture = *gesture_;
    const int frame = gesture.frame++;
    if (frame == 0) {
        // The control is located for the press alone; later frames do not follow it if it moves.
        auto point = controls_.locate(engine, gesture.control);
        if (!point) {
            gesture_.reset();
            return false;
        }
        input.warpPointer(*point);
        input.setPointerHeld(true);
        return true;
    }
    bool release = false;
    switch (gesture.kind) {
        case Kind::Tap:
            release = true;
            break;
        case Kind::Hold:
            // With frames 3 the press is frame 0, frames 1 and 2 keep it down, and frame 3
            // releases.
            release = frame >= gesture.frames;
            break;
        case Kind::Drag: {
            // Past the limit the step is not asked again: a maximum of 5 releases at frame 6 at
            // the latest.
            std::optional<float> move = frame > gesture.frames ? std::nullopt : gesture.step(frame);
            if (move) {
                input.movePointer(input.pointerPosition() + platform::Vector2{*move, 0});
            } else {
                release = true;
            }
            break;
        }
    }
    if (release) {
        input.setPointerHeld(false);
        // Ends the life of what the gesture reference names, so nothing may use it after this.
        gesture_.reset();
    }
    return true;
}

}  // namespace content
