// An engine with the simulated ad networks and one ad facade, frames of a fixed length that
// divides the networks' one-second load delay, and the log and trace of the run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/QuorbixSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

class FacadeTest : public ::testing::Test {
  protected:
    static constexpr float kFrameSeconds = 0.25f;
    static constexpr int kFramesToLoad = 4;

    void SetUp() override { resetClassWide(); }
    void TearDown() override {
        engine_.reset();
        resetClassWide();
    }

    static platform::AdsSettings settingsWith(std::vector<std::string> emptyInventory,
                                              platform::AdFill fill = platform::AdFill::Test) {
        platform::AdsSettings settings;
        settings.fill = fill;
        settings.loadSeconds = 1.0;
        settings.emptyInventory = std::move(emptyInventory);
        return settings;
    }

    // A fresh engine whose networks have these settings, with a facade built (awake) but not yet
    // started: it starts in the first frame.
    void startEngine(platform::AdsSettings settings = settingsWith({})) {
        engine_.reset();
        resetClassWide();
        log.clear();
        trace.clear();
        engine_ = std::make_unique<platform::Engine>();
        ads_ = &engine_->addService<platform::AdsService>(std::move(settings));
        engine_->trace().setSink(
            [this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); });
        engine_->build(
            [&] { facade = &engine_->createObject("QuorbixSdk").addComponent<QuorbixSdk>(); });
    }
    // The first frame starts the facade; the loads it asks for land kFramesToLoad later.
    void startAndLoad() { frames(1 + kFramesToLoad); }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_->tick(kFrameSeconds);
    }
    platform::Engine& engine() { return *engine_; }
    platform::AdsService& ads() { return *ads_; }

    size_t traced(const std::string& event) const {
        return static_cast<size_t>(std::count(trace.begin(), trace.end(), event));
    }
    // Log lines written since the given count of lines.
    std::vector<std::string> linesSince(size_t start) const {
        auto lines = log.lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(start, lines.size())),
                lines.end()};
    }

    platform::LogCapture log;
    std::vector<std::string> trace;
    QuorbixSdk* facade = nullptr;

  private:
    static void resetClassWide() {
        QuorbixSdk::instance.reset();
        QuorbixSdk::interstitial.reset();
        QuorbixSdk::rewardBasedVideo.reset();
        QuorbixSdk::bannerView.reset();
    }

    std::unique_ptr<platform::Engine> engine_;
    platform::AdsService* ads_ = nullptr;
};
