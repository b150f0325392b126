// The first network's rewarded video: one object shared across the application
// (MobileAds::rewardedVideo), loaded again for each video with an ad-unit identifier.
//
// Events of one showing, in order: opening and started when it appears; when the player closes it
// after the end, completed, rewarded (with the network's reward) and closed; when the player skips
// it, closed only.
#pragma once

#include "platform/ads/AdsSettings.h"
#include "platform/ads/Advert.h"

namespace platform {

class RewardedVideoAd : public Advert {
  public:
    // Made by MobileAds::rewardedVideo.
    explicit RewardedVideoAd(std::weak_ptr<MobileAds> network) : Advert(std::move(network), "") {}

    const char* formatName() const override { return "rewarded-video"; }
    AdFormat format() const override { return AdFormat::RewardedVideo; }
    void loadAd(const AdRequest& request, const std::string& adUnitId);
    // Nothing if no video is loaded or another advert is on screen.
    void show();

    AdEvent<AdEventData> onAdStarted;
    AdEvent<AdEventData> onAdCompleted;
    AdEvent<Reward> onAdRewarded;
};

}  // namespace platform
