// Test fixture: a service that appends "service:hook" to a shared journal for every engine hook it
// receives, to show where services run within a frame and around scene loads.
#pragma once

#include "platform/core/RecordingBehaviour.h"
#include "platform/core/Service.h"

namespace platform::fixtures {

class RecordingService : public Service {
  public:
    explicit RecordingService(Journal& journal) : journal_(journal) {}
    void beginFrame() override { journal_.push_back("service:beginFrame"); }
    void physicsStep(float) override { journal_.push_back("service:physicsStep"); }
    void processInput() override { journal_.push_back("service:processInput"); }
    void advance(float, float) override { journal_.push_back("service:advance"); }
    void render() override { journal_.push_back("service:render"); }
    void sceneUnloaded() override { journal_.push_back("service:sceneUnloaded"); }
    void sceneLoaded() override { journal_.push_back("service:sceneLoaded"); }
    void holdChanged(bool held) override {
        journal_.push_back(held ? "service:held" : "service:released");
    }

  private:
    Journal& journal_;
};

}  // namespace platform::fixtures
