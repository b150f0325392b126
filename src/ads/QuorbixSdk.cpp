/*
 * Puts the game's adverts behind one component that draws on two sources of the engine's
 * AdsService: mobileAds for interstitials, a rewarded video and banners, and placementAds for a
 * second kind of video. The start hook publishes the component as the shared instance, hooks up
 * the rewarded video and asks for the first loads. The show methods display only what has already
 * loaded, and closing an interstitial or rewarded video requests the next one. Other code can come
 * in through offerAdvert, which works on the shared instance. Advert events come back to the
 * Handle methods, which mostly just log them.
 */
#include "ads/QuorbixSdk.h"

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace {

// The ads service of the running engine; null outside one.
platform::AdsService* ads() {
    platform::Engine* engine = platform::engine();
    return engine ? &engine->ensureService<platform::AdsService>() : nullptr;
}

// A reward amount in its shortest ordinary decimal form: 10 gives "10", 2.5 gives "2.5", and
// large amounts are written out in full rather than with an exponent.
std::string amountText(double amount) {
    return platform::plainNumberText(amount);
}

}  // namespace

// Turns a member function into a callback an advert can store. The callback holds a weak pointer,
// so an advert owned by this component does not keep its owner alive in a cycle.
template <typename Data>
std::function<void(platform::Advert&, const Data&)> QuorbixSdk::handler(
    void (QuorbixSdk::*method)(platform::Advert&, const Data&)) {
    return [self = std::weak_ptr<QuorbixSdk>(sharedAs<QuorbixSdk>()), method](
               platform::Advert& sender, const Data& data) {
        auto facade = self.lock();
        // Both tests are needed: another shared reference can keep the component in memory after
        // it has been destroyed as an engine object. In either case the event is dropped.
        if (facade && !facade->isDestroyed()) ((*facade).*method)(sender, data);
    };
}

// Interstitial, rewarded video and banner loads all build their request here, so a change to the
// test devices reaches all three.
platform::AdRequest QuorbixSdk::newAdRequest() {
    return platform::AdRequest::Builder()
        .addTestDevice(platform::AdRequest::kTestDeviceSimulator)
        .addTestDevice(testDeviceId)
        .build();
}

// Shows at most one advert, the interstitial first. With both an interstitial and a video loaded,
// only the interstitial is shown and the video stays for a later call; with neither, nothing
// happens.
void QuorbixSdk::offerAdvert(const char* caller) {
    QuorbixSdk* facade = game::require(instance, caller, "QuorbixSdk.instance");
    if (!facade) return;
    if (facade->IsReady()) {
        facade->ShowInterstitial();
    } else if (facade->isVideoAdsAvailable()) {
        facade->ShowVideoAds();
    }
}

// The object outlives scene loads, so an advert requested in one scene can be shown in another.
// The shared instance is set in start, not here.
void QuorbixSdk::awake() {
    platform::log("===== QuorbixSdk Awake");
    platform::engine()->keepAcrossLoads(object());
}

void QuorbixSdk::start() {
    platform::log("===== QuorbixSdk Start");
    instance = sharedAs<QuorbixSdk>();
    // Needs a running engine, since ads() gives null outside one.
    platform::AdsService& service = *ads();
    service.mobileAds().initialize([](const platform::InitializationStatus&) {});
    rewardBasedVideo = service.mobileAds().rewardedVideo();
    // The handlers go on before the first load is requested, so none of its events is missed. They
    // are attached once because later loads reuse this same object.
    rewardBasedVideo->onAdLoaded.attach(handler(&QuorbixSdk::HandleRewardBasedVideoLoaded));
    rewardBasedVideo->onAdFailedToLoad.attach(
        handler(&QuorbixSdk::HandleRewardBasedVideoFailedToLoad));
    rewardBasedVideo->onAdOpening.attach(handler(&QuorbixSdk::HandleRewardBasedVideoOpened));
    rewardBasedVideo->onAdStarted.attach(handler(&QuorbixSdk::HandleRewardBasedVideoStarted));
    rewardBasedVideo->onAdRewarded.attach(handler(&QuorbixSdk::HandleRewardBasedVideoRewarded));
    rewardBasedVideo->onAdClosed.attach(handler(&QuorbixSdk::HandleRewardBasedVideoClosed));
    rewardBasedVideo->onAdLeavingApplication.attach(
        handler(&QuorbixSdk::HandleRewardBasedVideoLeftApplication));
    // Must follow the assignment of rewardBasedVideo, as the request does nothing while that is
    // null.
    RequestRewardBasedVideo();
    RequestInterstitial();
    service.placementAds().initialize(gameId, testMode);
}

// False before the first request, and again from the moment a new interstitial is created until it
// has loaded.
bool QuorbixSdk::IsReady() {
    return interstitial && interstitial->isLoaded();
}

bool QuorbixSdk::isInterstitalAvailable() {
    return IsReady();
}

void QuorbixSdk::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) {
        platform::log("show interstitial");
        interstitial->show();
    } else {
        platform::log("Interstitial is not ready yet.");
    }
}

void QuorbixSdk::ShowInterstitialAds() {
    if (IsReady()) {
        ShowInterstitial();
    } else {
        platform::log("Interstitial ad is not ready yet");
    }
}

bool QuorbixSdk::isOstrelVideoAvailable() {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

// Does nothing, and logs nothing, when no video is loaded.
void QuorbixSdk::ShowOstrelVideo() {
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) rewardBasedVideo->show();
}

bool QuorbixSdk::isBrindoAdsAvailable() {
    platform::log("CheckAvailability...");
    platform::AdsService* service = ads();
    return service && service->placementAds().isReady();
}

void QuorbixSdk::ShowBrindoRewardedAd() {
    platform::AdsService* service = ads();
    // Readiness is asked for this placement by name. If it is not ready the method returns
    // silently and HandleShowResult is not called.
    if (!service || !service->placementAds().isReady(rewardedVideoPlacement)) return;
    platform::ShowOptions options;
    // The same weak pointer guard as in handler, written out because this callback receives a
    // ShowResult alone, without a sender.
    options.resultCallback =
        [self = std::weak_ptr<QuorbixSdk>(sharedAs<QuorbixSdk>())](platform::ShowResult result) {
            auto facade = self.lock();
            if (facade && !facade->isDestroyed()) facade->HandleShowResult(result);
        };
    service->placementAds().show(rewardedVideoPlacement, std::move(options));
}

bool QuorbixSdk::isVideoAdsAvailable() {
    // The placement source is asked, and its log line written, only when the rewarded video is not
    // loaded.
    return isOstrelVideoAvailable() || isBrindoAdsAvailable();
}

void QuorbixSdk::ShowVideoAds() {
    if (isOstrelVideoAvailable()) {
        // The check above has already ruled out a null rewardBasedVideo.
        rewardBasedVideo->show();
    } else if (isBrindoAdsAvailable()) {
        ShowBrindoRewardedAd();
    } else {
        platform::log("Reward based video ad is not ready yet");
    }
}

// Each call replaces the interstitial with a new advert, which is why its handlers are attached
// here every time rather than once in start.
void QuorbixSdk::RequestInterstitial() {
    platform::AdsService* service = ads();
    if (!service) return;
    interstitial = service->mobileAds().createInterstitial(interstitialAdUnitId);
    interstitial->onAdLoaded.attach(handler(&QuorbixSdk::HandleInterstitialLoaded));
    interstitial->onAdFailedToLoad.attach(handler(&QuorbixSdk::HandleInterstitialFailedToLoad));
    interstitial->onAdOpening.attach(handler(&QuorbixSdk::HandleInterstitialOpened));
    interstitial->onAdClosed.attach(handler(&QuorbixSdk::HandleInterstitialClosed));
    interstitial->onAdLeavingApplication.attach(
        handler(&QuorbixSdk::HandleInterstitialLeftApplication));
    // Loading comes last so that the handlers are in place before any event of the load.
    interstitial->loadAd(newAdRequest());
    platform::log("Request for interstitial");
}

void QuorbixSdk::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->loadAd(newAdRequest(), rewardedVideoAdUnitId);
}

// The start hook does not request a banner; until this has run, ShowBannerAds and HideBannerAds do
// nothing.
void QuorbixSdk::RequestBanner() {
    platform::AdsService* service = ads();
    if (!service) return;
    bannerView = service->mobileAds().createBanner(bannerAdUnitId, platform::AdSize::SmartBanner,
                                                   platform::AdPosition::Top);
    bannerView->onAdLoaded.attach(handler(&QuorbixSdk::HandleAdLoaded));
    bannerView->onAdFailedToLoad.attach(handler(&QuorbixSdk::HandleAdFailedToLoad));
    bannerView->onAdOpening.attach(handler(&QuorbixSdk::HandleAdOpened));
    bannerView->onAdClosed.attach(handler(&QuorbixSdk::HandleAdClosed));
    bannerView->onAdLeavingApplication.attach(handler(&QuorbixSdk::HandleAdLeftApplication));
    bannerView->loadAd(newAdRequest());
}

void QuorbixSdk::ShowBannerAds() {
    if (bannerView) bannerView->show();
}

void QuorbixSdk::HideBannerAds() {
    if (bannerView) bannerView->hide();
}

void QuorbixSdk::RequestNativeAds() {}

void QuorbixSdk::HandleInterstitialLoaded(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleInterstitialLoaded event received.");
}

// A failed load is only logged; the next attempt comes with the next call of RequestInterstitial.
void QuorbixSdk::HandleInterstitialFailedToLoad(platform::Advert&,
                                                const platform::AdFailedToLoadData& data) {
    platform::log("HandleInterstitialFailedToLoad event received with message: " + data.message);
}

void QuorbixSdk::HandleInterstitialOpened(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleInterstitialOpened event received");
}

void QuorbixSdk::HandleInterstitialClosed(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleInterstitialClosed event received");
    // Prepares the next interstitial as soon as this one is dismissed.
    RequestInterstitial();
}

void QuorbixSdk::HandleInterstitialLeftApplication(platform::Advert&,
                                                   const platform::AdEventData&) {
    platform::log("HandleInterstitialLeftApplication event received");
}

void QuorbixSdk::HandleRewardBasedVideoLoaded(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleRewardBasedVideoLoaded event received");
}

void QuorbixSdk::HandleRewardBasedVideoFailedToLoad(platform::Advert&,
                                                    const platform::AdFailedToLoadData& data) {
    platform::log("HandleRewardBasedVideoFailedToLoad event received with message: " +
                  data.message);
}

void QuorbixSdk::HandleRewardBasedVideoOpened(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleRewardBasedVideoOpened event received");
}

void QuorbixSdk::HandleRewardBasedVideoStarted(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleRewardBasedVideoStarted event received");
}

// Only logs the reward and credits nothing to the player. An amount of 10 and a type of "coins"
// ends the line with "for 10 coins".
void QuorbixSdk::HandleRewardBasedVideoRewarded(platform::Advert&, const platform::Reward& reward) {
    platform::log("HandleRewardBasedVideoRewarded event received for " + amountText(reward.amount) +
                  " " + reward.type);
}

void QuorbixSdk::HandleRewardBasedVideoClosed(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleRewardBasedVideoClosed event received");
    // Loads the next video whether or not a reward was earned, since this does not look at the
    // outcome.
    RequestRewardBasedVideo();
}

void QuorbixSdk::HandleRewardBasedVideoLeftApplication(platform::Advert&,
                                                       const platform::AdEventData&) {
    platform::log("HandleRewardBasedVideoLeftApplication event received");
}

void QuorbixSdk::HandleAdLoaded(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleAdLoaded event received.");
}

void QuorbixSdk::HandleAdFailedToLoad(platform::Advert&, const platform::AdFailedToLoadData& data) {
    // The logged name differs from the method's, so search logs for HandleFailedToReceiveAd.
    platform::log("HandleFailedToReceiveAd event received with message: " + data.message);
}

void QuorbixSdk::HandleAdOpened(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleAdOpened event received");
}

void QuorbixSdk::HandleAdClosed(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleAdClosed event received");
}

void QuorbixSdk::HandleAdLeftApplication(platform::Advert&, const platform::AdEventData&) {
    platform::log("HandleAdLeftApplication event received");
}

// Receives the outcome of a video shown by ShowBrindoRewardedAd. All three outcomes are only
// logged, so a finished video grants nothing here.
void QuorbixSdk::HandleShowResult(platform::ShowResult result) {
    switch (result) {
        case platform::ShowResult::Failed:
            platform::log("The ad failed to be shown.");
            break;
        case platform::ShowResult::Skipped:
            platform::log("The ad was skipped before reaching the end.");
            break;
        case platform::ShowResult::Finished:
            platform::log("The ad was successfully shown.");
            break;
    }
}
