// The second simulated ad network: rewarded videos by placement name. Once initialised with a game
// identifier it loads every placement by itself (the game only asks whether one is ready) and,
// after a placement's video has been shown, loads that placement again. It never reaches a
// server: outside test mode nothing ever becomes ready.
//
// A show reports its result once, at the start of the frame after the advert leaves the screen:
// finished (closed after the end), skipped (stopped early) or failed (the placement was not ready,
// or another advert was on screen).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdLoader.h"

namespace platform {

class AdScreen;

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
    std::function<void(ShowResult result)> resultCallback;
};

class PlacementAds : public std::enable_shared_from_this<PlacementAds> {
  public:
    static constexpr const char* kNoServerMessage = "No server outside test mode";

    PlacementAds(const AdsSettings& settings, AdEventQueue& queue, AdScreen& screen);

    // A second initialisation changes nothing.
    void initialize(const std::string& gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    // The default placement's readiness.
    bool isReady() const;
    // False for a placement the network does not have.
    bool isReady(const std::string& placementId) const;
    void show(const std::string& placementId, ShowOptions options = {});
    // The default placement.
    void show(ShowOptions options = {});

    // Engine side.
    AdLoader& loader() { return loader_; }

  private:
    struct Placement {
        std::string name;
        bool ready = false;
        // Counts loads, so that an answer for an older one is ignored.
        unsigned generation = 0;
    };

    Placement* find(const std::string& placementId);
    void load(Placement& placement);
    void report(ShowOptions options, ShowResult result);

    const AdsSettings& settings_;
    AdScreen& screen_;
    AdLoader loader_;
    std::vector<Placement> placements_;
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
};

}  // namespace platform
