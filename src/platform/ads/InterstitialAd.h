// A full-screen interstitial advert of the first network, for one ad unit. Each object serves one
// advert: once shown it is no longer loaded, and the game makes a new one for the next.
#pragma once

#include "platform/ads/Advert.h"

namespace platform {

class InterstitialAd : public Advert {
  public:
    // Made by MobileAds::createInterstitial.
    InterstitialAd(std::weak_ptr<MobileAds> network, std::string adUnitId)
        : Advert(std::move(network), std::move(adUnitId)) {}

    const char* formatName() const override { return "interstitial"; }
    AdFormat format() const override { return AdFormat::Interstitial; }
    void loadAd(const AdRequest& request) { startLoad(request); }
    // Shows the loaded advert (opening); closing it raises closed. Nothing if it is not loaded
    // or another advert is on screen.
    void show();
};

}  // namespace platform
