/*
 * Makes the first network's advert objects and checks the ad-unit identifiers they load with. Each
 * advert gets a weak pointer to the network, so the network must itself be held by a shared_ptr
 * before it makes one.
 */
#include "platform/ads/MobileAds.h"

namespace platform {

MobileAds::MobileAds(const AdsSettings& settings, AdEventQueue& queue, AdScreen& screen)
    : settings_(settings), screen_(screen), loader_(settings, queue) {}

void MobileAds::initialize(std::function<void(const InitializationStatus&)> completed) {
    initialized_ = true;
    traceAdEvent("initialized mobile-ads");
    if (!completed) return;
    loader_.deliverLater([completed = std::move(completed)] { completed(InitializationStatus{}); });
}

std::shared_ptr<RewardedVideoAd> MobileAds::rewardedVideo() {
    // The network owns this object, so a strong pointer back would form a cycle and keep both
    // alive.
    if (!rewardedVideo_) rewardedVideo_ = std::make_shared<RewardedVideoAd>(weak_from_this());
    return rewardedVideo_;
}

std::shared_ptr<InterstitialAd> MobileAds::createInterstitial(const std::string& adUnitId) {
    return std::make_shared<InterstitialAd>(weak_from_this(), adUnitId);
}

std::shared_ptr<BannerView> MobileAds::createBanner(const std::string& adUnitId, AdSize size,
                                                    AdPosition position) {
    return std::make_shared<BannerView>(weak_from_this(), adUnitId, size, position);
}

std::string MobileAds::refusalFor(const std::string& adUnitId) {
    // Only the start is checked: "sim-app-pub-" alone passes, while "unit-1" gives the message
    // that Advert::startLoad hands to the loader.
    if (adUnitId.starts_with(kAdUnitPrefix)) return "";
    return "Invalid ad unit identifier: " + adUnitId;
}

}  // namespace platform
