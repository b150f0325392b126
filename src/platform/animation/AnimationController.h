// An animation controller: plays one state's clip on its scene object and moves between states
// on named triggers, bool, integer and float parameters and exit times.
//
// A trigger stays set until a transition consumes it or it is reset, so a trigger fired while no
// transition of the current state listens for it takes effect once one does. Every firing is
// traced ("trigger OBJECT NAME"), whether or not anything moves. Transitions are looked at when
// the controller advances, at most one per advance: transitions from any state first, then the
// current state's, each in the order they were added; a transition from any state re-enters the
// state already playing only when it has a trigger. A state switch restarts the new state's play
// time at 0; there is no blending.
//
// Controllers advance in the animation phase of the frame (AnimationSystem) by the scaled frame
// time, or by the unscaled one in UnscaledTime mode, so that panels shown while the game is
// paused (time scale 0) still move. A controller on an inactive object does not advance; when
// its object is deactivated it goes back to its default state with its parameters cleared,
// unless keepStateOnDisable is set.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/AnimationTransition.h"
#include "platform/core/Component.h"

namespace platform {

enum class AnimationUpdateMode { Normal, UnscaledTime };

class AnimationController : public Component {
  public:
    // The first state added is the default one, and the controller starts in it.
    AnimationController& addState(AnimationState state);
    AnimationController& addTransition(AnimationTransition transition);
    // Makes a state the default (and the current one, when nothing has played yet).
    void setDefaultState(const std::string& name);
    const std::string& defaultStateName() const { return defaultState_; }
    bool hasState(const std::string& name) const;

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value) { integers_[name] = value; }
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    float getFloat(const std::string& name) const;

    // The state playing; empty with no states.
    const std::string& currentStateName() const { return current_; }
    // Seconds the current state has played (scaled by the speeds), and that time over the
    // clip's length (it goes on past 1 for a clip that does not loop; 0 without a clip).
    float stateTime() const { return static_cast<float>(stateTime_); }
    float normalizedTime() const;
    // Switches to a state at once, at a point of its clip given as normalised time; its values
    // are written at the next advance. An unknown state name changes nothing.
    void play(const std::string& stateName, float normalizedTime = 0.0f);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    AnimationUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimationUpdateMode mode) { updateMode_ = mode; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // AnimationSystem use: takes a transition if one may fire, then plays on by seconds and
    // writes the current clip's values.
    void advance(float seconds);

  protected:
    void attached() override;
    void destroyed() override;
    void activeChanged(bool active) override;

  private:
    const AnimationState* findState(const std::string& name) const;
    bool conditionHolds(const AnimationCondition& condition) const;
    bool mayFire(const AnimationTransition& transition) const;
    // Fires the first transition that may; true if one did.
    bool takeTransition();
    void enter(const std::string& name, double playTime);

    std::vector<AnimationState> states_;
    std::vector<AnimationTransition> transitions_;
    std::string defaultState_;
    std::string current_;
    // Double, so that many float frame lengths add up without drift (exit times stay exact).
    double stateTime_ = 0.0;
    bool played_ = false;

    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> integers_;
    std::map<std::string, float> floats_;

    float speed_ = 1.0f;
    AnimationUpdateMode updateMode_ = AnimationUpdateMode::Normal;
    bool enabled_ = true;
    bool keepStateOnDisable_ = false;
};

}  // namespace platform
