// A small engine with the ads service for the networks' tests: frames of a fixed length that
// divides the load delay exactly, and a probe that tells in which part of a frame, and on which
// thread, an event was raised.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"

namespace platform::testing {

// Marks the part of the frame the engine is in: set to beginFrame before the ads service
// delivers (this service is added first), and to later parts by the later hooks.
class FramePhaseProbe : public Service {
  public:
    enum class Phase { BetweenFrames, BeginFrame, LaterInFrame };
    void beginFrame() override { phase = Phase::BeginFrame; }
    void processInput() override { phase = Phase::LaterInFrame; }
    void render() override { phase = Phase::BetweenFrames; }
    Phase phase = Phase::BetweenFrames;
};

// Events in the order raised, as short words ("loaded", "failed: No fill", "rewarded 10 coins").
// Every one must come on the main thread while the ads service delivers at the start of a frame.
class EventRecorder {
  public:
    EventRecorder(const FramePhaseProbe& probe) : probe_(probe) {}

    void record(std::string event) {
        if (std::this_thread::get_id() != mainThread_ ||
            probe_.phase != FramePhaseProbe::Phase::BeginFrame) {
            ADD_FAILURE() << "\"" << event << "\" raised outside the start of a frame";
        }
        events.push_back(std::move(event));
    }
    // Attaches to the events every format shares.
    void watch(Advert& advert) {
        advert.onAdLoaded.attach([this](Advert&, const AdEventData&) { record("loaded"); });
        advert.onAdFailedToLoad.attach(
            [this](Advert&, const AdFailedToLoadData& data) { record("failed: " + data.message); });
        advert.onAdOpening.attach([this](Advert&, const AdEventData&) { record("opening"); });
        advert.onAdClosed.attach([this](Advert&, const AdEventData&) { record("closed"); });
        advert.onAdLeavingApplication.attach(
            [this](Advert&, const AdEventData&) { record("left"); });
    }
    void watch(RewardedVideoAd& video) {
        watch(static_cast<Advert&>(video));
        video.onAdStarted.attach([this](Advert&, const AdEventData&) { record("started"); });
        video.onAdCompleted.attach([this](Advert&, const AdEventData&) { record("completed"); });
        video.onAdRewarded.attach([this](Advert&, const Reward& reward) {
            record("rewarded " + std::to_string(static_cast<int>(reward.amount)) + " " +
                   reward.type);
        });
    }

    std::vector<std::string> events;

  private:
    const FramePhaseProbe& probe_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

inline AdsSettings settingsWith(AdFill fill, std::vector<std::string> emptyInventory = {}) {
    AdsSettings settings;
    settings.fill = fill;
    settings.emptyInventory = std::move(emptyInventory);
    return settings;
}

class AdsTest : public ::testing::Test {
  protected:
    // A quarter of the one-second load delay: a load lands in the fourth frame after its request.
    static constexpr float kFrameSeconds = 0.25f;
    static constexpr int kFramesToLoad = 4;

    // A fresh engine (ending the previous one) whose ads service has these settings.
    void startEngine(AdsSettings settings = {}) {
        stopEngine();
        settings.loadSeconds = 1.0;
        engine_ = std::make_unique<Engine>();
        probe_ = &engine_->addService<FramePhaseProbe>();
        ads_ = &engine_->addService<AdsService>(std::move(settings));
        engine_->trace().setSink([this](const std::string& line) { trace.push_back(line); });
    }
    void stopEngine() {
        recorder_.reset();
        ads_ = nullptr;
        probe_ = nullptr;
        engine_.reset();
        trace.clear();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_->tick(kFrameSeconds);
    }
    AdsService& ads() { return *ads_; }
    Engine& engine() { return *engine_; }
    EventRecorder& recorder() {
        if (!recorder_) recorder_ = std::make_unique<EventRecorder>(*probe_);
        return *recorder_;
    }
    // Trace lines without their frame numbers.
    std::vector<std::string> adTrace() const {
        std::vector<std::string> events;
        for (const std::string& line : trace) {
            auto space = line.find(' ');
            if (line.compare(space + 1, 3, "ad ") == 0) events.push_back(line.substr(space + 1));
        }
        return events;
    }

    std::vector<std::string> trace;

  private:
    std::unique_ptr<Engine> engine_;
    FramePhaseProbe* probe_ = nullptr;
    AdsService* ads_ = nullptr;
    std::unique_ptr<EventRecorder> recorder_;
};

}  // namespace platform::testing
