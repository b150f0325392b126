/*
 * Presents the shared video as skippable and raises its closing events, with the reward only for
 * one watched to the end. present queues opening before it returns, so started is queued behind
 * it.
 */
#include "platform/ads/RewardedVideoAd.h"

#include "platform/ads/MobileAds.h"

namespace platform {

void RewardedVideoAd::loadAd(const AdRequest& request, const std::string& adUnitId) {
    // Comes first because startLoad reads the identifier for both its check and the load.
    setAdUnitId(adUnitId);
    startLoad(request);
}

void RewardedVideoAd::show() {
    auto mobileAds = network();
    if (!mobileAds) return;
    // Held by value, so the closing events do not reach back into the network's settings.
    const Reward reward = mobileAds->settings().reward;
    bool shown = present(true, [reward](Advert& self, bool watchedToEnd) {
        // The cast holds because present hands back the very advert it was called on.
        auto& video = static_cast<RewardedVideoAd&>(self);
        if (watchedToEnd) {
            video.onAdCompleted.raise(video, {});
            video.onAdRewarded.raise(video, reward);
        }
        video.onAdClosed.raise(video, {});
    });
    if (shown)
        raiseLater([](Advert& advert) {
            auto& video = static_cast<RewardedVideoAd&>(advert);
            video.onAdStarted.raise(video, {});
        });
}

}  // namespace platform
