// The ad facade: the one long-lived behaviour between the game and the two ad networks. At start
// it initialises both networks and requests one interstitial and one rewarded video of the first
// network; after each of those is closed it requests the next. A format whose load fails is not
// requested again in this run. The second network loads its placements by itself; the facade only
// asks whether one is ready. The facade grants nothing: its handlers only write log lines (and
// request the next advert), and callers that reward a video grant before asking for it.
//
// The networks' events reach the handlers on the main thread, at the start of a frame, so the
// class-wide adverts below are only ever touched on the main thread.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdsService.h"
#include "platform/core/Behaviour.h"

class QuorbixSdk : public platform::Behaviour {
  public:
    // The facade that started last; empty before any has started.
    static inline std::shared_ptr<QuorbixSdk> instance;
    // Unused by every operation.
    int l = 0;
    // The first network's rewarded-video object, shared across the application; fetched at start.
    static inline std::shared_ptr<platform::RewardedVideoAd> rewardBasedVideo;
    // The current interstitial; replaced by every request; empty before the first.
    static inline std::shared_ptr<platform::InterstitialAd> interstitial;
    // Empty until RequestBanner runs.
    static inline std::shared_ptr<platform::BannerView> bannerView;
    // The second network's game identifier (seven decimal digits); editable in the scene.
    std::string gameId = "4071936";
    // Unused by every operation.
    static inline bool showAdsFlag = false;

    // Ad-unit identifiers of the first network: prefix, 16-digit publisher number, "/", 10-digit
    // unit number; the banner uses the prefix alone (the network's test banner unit).
    static inline const std::string rewardedVideoAdUnitId =
        "sim-app-pub-5829017346120583/7401938265";
    static inline const std::string interstitialAdUnitId =
        "sim-app-pub-5829017346120583/3150486927";
    static inline const std::string bannerAdUnitId = "sim-app-pub-";
    // This device, served test adverts: 32 upper-case hexadecimal characters.
    static inline const std::string testDeviceId = "7C1E94B03A5F28D6E0B47A91C3D52F68";
    // The second network's rewarded-video placement and its test mode.
    static inline const std::string rewardedVideoPlacement = "rewardedVideo";
    static constexpr bool testMode = true;

    // The advert offer of every ad break: if an interstitial is loaded show it, otherwise if a
    // rewarded video is available show that, otherwise nothing. `caller` names the behaviour for
    // the one diagnostic line written when no facade has started.
    static void offerAdvert(const char* caller);

    void awake() override;
    void start() override;

    bool IsReady();
    bool isInterstitalAvailable();
    void ShowInterstitial();
    void ShowInterstitialAds();
    bool isOstrelVideoAvailable();
    void ShowOstrelVideo();
    bool isBrindoAdsAvailable();
    void ShowBrindoRewardedAd();
    bool isVideoAdsAvailable();
    void ShowVideoAds();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void RequestBanner();
    void ShowBannerAds();
    void HideBannerAds();
    void RequestNativeAds();

    // Interstitial events.
    void HandleInterstitialLoaded(platform::Advert& sender, const platform::AdEventData& data);
    void HandleInterstitialFailedToLoad(platform::Advert& sender,
                                        const platform::AdFailedToLoadData& data);
    void HandleInterstitialOpened(platform::Advert& sender, const platform::AdEventData& data);
    void HandleInterstitialClosed(platform::Advert& sender, const platform::AdEventData& data);
    void HandleInterstitialLeftApplication(platform::Advert& sender,
                                           const platform::AdEventData& data);
    // Rewarded-video events.
    void HandleRewardBasedVideoLoaded(platform::Advert& sender, const platform::AdEventData& data);
    void HandleRewardBasedVideoFailedToLoad(platform::Advert& sender,
                                            const platform::AdFailedToLoadData& data);
    void HandleRewardBasedVideoOpened(platform::Advert& sender, const platform::AdEventData& data);
    void HandleRewardBasedVideoStarted(platform::Advert& sender, const platform::AdEventData& data);
    void HandleRewardBasedVideoRewarded(platform::Advert& sender, const platform::Reward& reward);
    void HandleRewardBasedVideoClosed(platform::Advert& sender, const platform::AdEventData& data);
    void HandleRewardBasedVideoLeftApplication(platform::Advert& sender,
                                               const platform::AdEventData& data);
    // Banner events.
    void HandleAdLoaded(platform::Advert& sender, const platform::AdEventData& data);
    void HandleAdFailedToLoad(platform::Advert& sender, const platform::AdFailedToLoadData& data);
    void HandleAdOpened(platform::Advert& sender, const platform::AdEventData& data);
    void HandleAdClosed(platform::Advert& sender, const platform::AdEventData& data);
    void HandleAdLeftApplication(platform::Advert& sender, const platform::AdEventData& data);
    // The second network's show result.
    void HandleShowResult(platform::ShowResult result);

  private:
    // A handler of this facade for an advert event; it does nothing once the facade is gone.
    template <typename Data>
    std::function<void(platform::Advert&, const Data&)> handler(
        void (QuorbixSdk::*method)(platform::Advert&, const Data&));
    static platform::AdRequest newAdRequest();
};
