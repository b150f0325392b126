/*
 * Runs a state machine whose states, transitions and parameters are all matched by name. Each
 * advance lets at most one transition fire, adds the scaled frame time to the play time, then
 * samples the current state's clip at it. Both play and a fired transition switch states through
 * enter, which sets the name, the play time and the played flag together; until that flag is set,
 * setup calls may still move the current state. The controller joins AnimationSystem when attached
 * and leaves it when destroyed.
 */
#include "platform/animation/AnimationController.h"

#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"

namespace platform {

AnimationController& AnimationController::addState(AnimationState state) {
    if (states_.empty()) {
        defaultState_ = state.name;
        if (!played_) current_ = state.name;
    }
    states_.push_back(std::move(state));
    return *this;
}

AnimationController& AnimationController::addTransition(AnimationTransition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

void AnimationController::setDefaultState(const std::string& name) {
    // An unknown name is ignored, so the state has to be added before it can be made the default.
    if (!hasState(name)) return;
    defaultState_ = name;
    if (!played_) current_ = name;
}

bool AnimationController::hasState(const std::string& name) const {
    return findState(name) != nullptr;
}

void AnimationController::setTrigger(const std::string& name) {
    if (isDestroyed()) return;
    if (Engine* engine = Engine::current()) {
        engine->trace().event("trigger " + object().name() + " " + name);
    }
    // A set holds each name once, so firing the same trigger twice before a transition takes it
    // still allows only one transition.
    triggers_.insert(name);
}

void AnimationController::resetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool AnimationController::getBool(const std::string& name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

int AnimationController::getInteger(const std::string& name) const {
    // The lookup adds no entry for an unset name. conditionHolds depends on that: an integer
    // entry, even one of 0, would hide a float parameter of the same name.
    auto found = integers_.find(name);
    return found == integers_.end() ? 0 : found->second;
}

float AnimationController::getFloat(const std::string& name) const {
    auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

float AnimationController::normalizedTime() const {
    const AnimationState* state = findState(current_);
    if (!state || !state->clip) return 0.0f;
    const float length = state->clip->length();
    // The play time is not wrapped, even for a looping clip: 3 seconds into a 2 second clip gives
    // 1.5. A missing or zero-length clip gives 0 instead of dividing by zero.
    return length > 0.0f ? static_cast<float>(stateTime_ / length) : 0.0f;
}

void AnimationController::play(const std::string& stateName, float normalizedTime) {
    const AnimationState* state = findState(stateName);
    if (!state) return;
    const float length = state->clip ? state->clip->length() : 0.0f;
    // Turns the normalised time into seconds: 0.25 of a 4 second clip starts at 1.0. Without a
    // clip the start is 0. Playing the current state again restarts it.
    enter(stateName, static_cast<double>(normalizedTime) * length);
}

void AnimationController::advance(float seconds) {
    if (!enabled_ || states_.empty()) return;
    // Transitions come before the time step, so exit times are tested against the time reached by
    // the previous advance, and a newly entered state already plays this frame's seconds. With a 1
    // second clip, an exit time of 1 and steps of 0.5, the third advance fires and samples the new
    // state at 0.5.
    takeTransition();
    const AnimationState* state = findState(current_);
    if (!state) return;
    stateTime_ += static_cast<double>(seconds) * speed_ * state->speed;
    if (state->clip) state->clip->sample(object(), static_cast<float>(stateTime_));
}

void AnimationController::attached() {
    if (Engine* engine = Engine::current()) engine->ensureService<AnimationSystem>().add(*this);
}

void AnimationController::destroyed() {
    if (Engine* engine = Engine::current()) {
        if (auto* system = engine->service<AnimationSystem>()) system->remove(*this);
    }
}

void AnimationController::activeChanged(bool active) {
    // Only deactivation resets; activation changes nothing. States, transitions, speed and the
    // enabled flag survive the reset.
    if (active || keepStateOnDisable_) return;
    triggers_.clear();
    bools_.clear();
    integers_.clear();
    floats_.clear();
    current_ = defaultState_;
    stateTime_ = 0.0;
    // Clearing this lets setDefaultState move the current state again, as before the first play.
    played_ = false;
}

const AnimationState* AnimationController::findState(const std::string& name) const {
    // The first state of a name wins when names repeat. The pointer returned is into states_, so
    // it must not be kept across addState.
    for (const AnimationState& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

bool AnimationController::conditionHolds(const AnimationCondition& condition) const {
    using Mode = AnimationCondition::Mode;
    // The bool modes look only at bool parameters, and an unset one reads as false, so IfNot holds
    // for a name that was never set.
    if (condition.mode == Mode::If) return getBool(condition.parameter);
    if (condition.mode == Mode::IfNot) return !getBool(condition.parameter);
    // Numbers: an integer parameter of the name, else a float one (0 when neither is set).
    auto integer = integers_.find(condition.parameter);
    // Integers are compared as floats, which are exact only up to 16777216 in size; 16777217 would
    // compare as 16777216.
    const float value = integer != integers_.end() ? static_cast<float>(integer->second)
                                                   : getFloat(condition.parameter);
    switch (condition.mode) {
        case Mode::Greater:
            return value > condition.threshold;
        case Mode::Less:
            return value < condition.threshold;
        case Mode::Equals:
            return value == condition.threshold;
        case Mode::NotEqual:
            return value != condition.threshold;
        default:
            return false;
    }
}

// Only tests, and leaves the trigger set for takeTransition to consume. A transition with no
// trigger, conditions or exit time passes at once.
bool AnimationController::mayFire(const AnimationTransition& transition) const {
    if (!transition.trigger.empty() && !isTriggerSet(transition.trigger)) return false;
    for (const AnimationCondition& condition : transition.conditions) {
        if (!conditionHolds(condition)) return false;
    }
    // Exit times above 1 work because normalised time keeps growing: 2 waits for two full plays of
    // a looping clip. In a state without a clip the time stays 0, so a positive exit time never
    // passes.
    if (transition.exitTime && normalizedTime() < *transition.exitTime) return false;
    return true;
}

bool AnimationController::takeTransition() {
    // From any state first; such a transition only re-enters the current state on a trigger,
    // or a condition that stays true would restart the state in every frame.
    for (int pass = 0; pass < 2; ++pass) {
        const bool fromAnyState = pass == 0;
        for (const AnimationTransition& transition : transitions_) {
            if (transition.from.empty() != fromAnyState) continue;
            if (!fromAnyState && transition.from != current_) continue;
            if (fromAnyState && transition.to == current_ && transition.trigger.empty()) continue;
            // A transition to an unknown state is skipped before its trigger is consumed, so a
            // later transition may still use that trigger.
            if (!hasState(transition.to) || !mayFire(transition)) continue;
            if (!transition.trigger.empty()) triggers_.erase(transition.trigger);
            enter(transition.to, 0.0);
            return true;
        }
    }
    return false;
}

// Callers have already checked that the state exists. No clip is sampled here; the next sampling
// in advance writes the values.
void AnimationController::enter(const std::string& name, double playTime) {
    current_ = name;
    stateTime_ = playTime;
    played_ = true;
}

}  // namespace platform
