// A random player for stress runs: before each frame it feeds seeded random input (taps, holds
// and drags on the controls that are visible, presses and drags anywhere on the screen, keys,
// axes, pauses) and checks the frame before: every object's position is finite, every visible
// control is on the screen, and some control stays within reach (no stretch of a minute with
// nothing to press). The game adds checks of its own through addCheck, so that this layer knows
// nothing of it. The first fault ends the run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/input/Key.h"

namespace platform {

class Engine;

class Monkey {
  public:
    // Empty when all is well, otherwise the fault in one line.
    using Check = std::function<std::string(Engine& engine)>;
    // Unscaled seconds with no control to press after which the game counts as stuck.
    static constexpr double kStuckSeconds = 60;

    Monkey(Engine& engine, std::uint64_t seed);

    void addCheck(Check check) { checks_.push_back(std::move(check)); }
    // A control the monkey never presses (one that ends the process, which would end the run).
    void avoidControl(std::string name) { avoided_.insert(std::move(name)); }
    // A control (a UI control or an object with a collider) that gets half of the presses meant
    // for controls whenever a press reaches it: the ones play turns on, pressed in every state.
    void favourControl(std::string name) { favoured_.push_back(std::move(name)); }
    // Checks the frame that ran last, then sets the input of the next. False once a check found
    // a fault (the run should end).
    bool beforeFrame();

    // "frame F, scene NAME: fault", or empty.
    const std::string& fault() const { return fault_; }
    long long frames() const { return frames_; }
    const std::set<std::string>& scenesReached() const { return scenes_; }

  private:
    struct Target {
        std::string name;
        Vector2 point;
    };
    enum class Gesture { Idle, Tap, Hold, Drag, Key, Axis };

    std::string check();
    // Visible controls a press at their centre would reach: (name, point).
    std::vector<Target> visibleControls() const;
    void begin();
    void step();
    std::uint64_t next();
    // Uniform in [0, count).
    std::uint64_t below(std::uint64_t count);
    float between(float low, float high);

    Engine& engine_;
    std::uint64_t state_;
    std::vector<Check> checks_;
    std::set<std::string> avoided_;
    std::vector<std::string> favoured_;
    std::set<std::string> scenes_;
    std::string fault_;
    long long frames_ = 0;
    double lastControlSeen_ = 0;
    // Since when each control has been off the screen (unscaled seconds), by name.
    std::map<std::string, double> offScreenSince_;

    Gesture gesture_ = Gesture::Idle;
    long long length_ = 0;
    long long step_ = 0;
    Vector2 move_;
    Key key_ = Key::Space;
    std::string axis_;
    float axisValue_ = 0;
};

// Prints the run's summary on standard output ("monkey seed S: N frames, scenes A B C, faults 0")
// and a fault on standard error; false after a fault.
bool reportMonkey(const Monkey& monkey, std::uint64_t seed);

}  // namespace platform
