// The first simulated ad network: interstitials, the shared rewarded video and banners, loaded
// with ad requests and identified by ad-unit identifiers. It never reaches a server: every load is
// answered with a test advert (or no fill) by its own worker thread after the load delay.
//
// An ad-unit identifier has the form PREFIX + publisher number + "/" + unit number; the prefix
// alone names the test unit for banners. An identifier without the prefix fails to load.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdLoader.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideoAd.h"

namespace platform {

class AdScreen;

struct InitializationStatus {
    bool ready = true;
};

class MobileAds : public std::enable_shared_from_this<MobileAds> {
  public:
    static constexpr const char* kAdUnitPrefix = "sim-app-pub-";

    MobileAds(const AdsSettings& settings, AdEventQueue& queue, AdScreen& screen);

    // Starts the network; `completed` runs at the start of the next frame. Loads need not wait.
    void initialize(std::function<void(const InitializationStatus&)> completed);
    bool isInitialized() const { return initialized_; }

    // The one rewarded-video object of the application (made on first use).
    std::shared_ptr<RewardedVideoAd> rewardedVideo();
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId);
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position);

    // Engine side.
    // Why a load for this ad unit cannot succeed, or empty.
    static std::string refusalFor(const std::string& adUnitId);
    const AdsSettings& settings() const { return settings_; }
    AdLoader& loader() { return loader_; }
    AdScreen& screen() { return screen_; }

  private:
    const AdsSettings& settings_;
    AdScreen& screen_;
    AdLoader loader_;
    std::shared_ptr<RewardedVideoAd> rewardedVideo_;
    bool initialized_ = false;
};

}  // namespace platform
