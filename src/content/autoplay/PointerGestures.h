// The autoplay's finger: one gesture at a time, fed to the engine's input before each frame the
// way the script runner feeds it. A press lands at the point where the event system says a press
// reaches the named control (the centre of the topmost visible one), so a hidden or covered
// control cannot be pressed: the gesture is then dropped and the caller decides afresh.
//
//   tap:  press in one frame, release in the next;
//   hold: press, keep the pointer down for N frames in all (the press frame counts), release;
//   drag: press, then each frame move the pointer sideways by what the step asks for, until the
//         step asks for the release (or a frame limit).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/autoplay/ControlDirectory.h"
#include "platform/core/Engine.h"

namespace content {

class PointerGestures {
  public:
    // Given the drag frame (1 for the first frame after the press): the pointer's sideways
    // movement in pixels for this frame, or nothing to let go.
    using DragStep = std::function<std::optional<float>(int frame)>;

    // Whether a press would reach the control now, asking the event system directly.
    static bool visible(platform::Engine& engine, const std::string& control);
    // The same through the gestures' own directory of controls, which asks the event system only
    // while an object of the name is active.
    bool reaches(platform::Engine& engine, const std::string& control);

    // A popup's close button stays pressable while the popup fades out, and a second press may
    // start its closing again: such a control is tapped again only after this many seconds of
    // unscaled time.
    static constexpr double kRetapSeconds = 1.5;

    void tap(const std::string& control);
    // Taps the control if a press reaches it and it was not tapped in the last kRetapSeconds;
    // whether it did.
    bool tapOnce(platform::Engine& engine, const std::string& control);
    void hold(const std::string& control, int frames);
    void drag(const std::string& control, DragStep step, int maximumFrames);
    bool idle() const { return !gesture_; }

    // Applies the coming frame's part of the gesture. False when the gesture's control could not
    // be pressed (the gesture is dropped).
    bool beforeFrame(platform::Engine& engine);

  private:
    enum class Kind { Tap, Hold, Drag };
    struct Gesture {
        Kind kind;
        std::string control;
        int frames = 0;  // Hold: frames held; Drag: the most drag frames
        DragStep step = {};
        int frame = 0;  // frames of the gesture applied so far
    };
    std::optional<Gesture> gesture_;
    std::map<std::string, double> lastTapped_;
    ControlDirectory controls_;
};

}  // namespace content
