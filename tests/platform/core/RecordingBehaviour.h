// Test fixture: a behaviour that appends "OBJECT:hook" to a shared journal for every lifecycle call
// it receives, and can run a test's action at a chosen hook (to create, activate or destroy
// something in the middle of a frame).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace platform::fixtures {

using Journal = std::vector<std::string>;

class RecordingBehaviour : public Behaviour {
  public:
    explicit RecordingBehaviour(Journal& journal) : journal_(journal) {}

    // Runs after the hook has been recorded, with the hook's name.
    std::function<void(const std::string& hook)> reaction;
    // A value a builder sets after adding the behaviour; awake records what it saw.
    int configured = 0;
    int seenInAwake = -1;

    void awake() override {
        seenInAwake = configured;
        record("awake");
    }
    void start() override { record("start"); }
    void fixedUpdate() override { record("fixedUpdate"); }
    void update() override { record("update"); }
    void lateUpdate() override { record("lateUpdate"); }
    void onEnable() override { record("onEnable"); }
    void onDisable() override { record("onDisable"); }
    void onDestroy() override { record("onDestroy"); }

  private:
    void record(const std::string& hook) {
        journal_.push_back(object().name() + ":" + hook);
        if (reaction) reaction(hook);
    }
    Journal& journal_;
};

// The journal's entries, emptying it.
inline Journal take(Journal& journal) {
    Journal taken = std::move(journal);
    journal.clear();
    return taken;
}

}  // namespace platform::fixtures
