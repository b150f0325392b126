// The states of an animation controller and the transitions between them, as content defines
// them (designated initialisers: {.from = "Hidden", .to = "Shown", .trigger = "isvideo"}).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

struct AnimationState {
    std::string name{};
    AnimationClipHandle clip{};  // may be empty: the state writes nothing
    float speed = 1.0f;          // multiplies the controller's speed
};

// A test of one bool, integer or float parameter of the controller.
struct AnimationCondition {
    enum class Mode {
        If,        // the bool parameter is set
        IfNot,     // the bool parameter is clear
        Greater,   // the number is above the threshold
        Less,      // the number is below the threshold
        Equals,    // the number equals the threshold
        NotEqual,  // the number differs from the threshold
    };
    std::string parameter{};
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimationTransition {
    std::string from{};     // the source state; empty for any state
    std::string to{};       // the destination state
    std::string trigger{};  // a trigger the transition needs and consumes; empty for none
    std::vector<AnimationCondition> conditions{};  // all must hold
    // The source state's normalised time (play time / clip length) from which the transition
    // may fire; none for a transition that may fire at any time.
    std::optional<float> exitTime{};
};

}  // namespace platform
