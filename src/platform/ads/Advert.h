// An advert object of the first network (interstitial, rewarded video, banner): it loads with an
// ad request, reports whether it is loaded, and raises the events every format shares. Events are
// raised on the main thread at the start of a frame (see AdEventQueue).
//
// A load answers only the advert that asked while it is still held: a dropped advert, or a load
// overtaken by a newer one, raises nothing. An advert on screen reports its opening and closing
// even when the game has dropped it meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdPacing.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class MobileAds;
struct AdLoadResult;

class Advert : public std::enable_shared_from_this<Advert> {
  public:
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;
    virtual ~Advert() = default;

    // How trace lines name the format: "interstitial", "rewarded-video", "banner".
    virtual const char* formatName() const = 0;
    virtual AdFormat format() const = 0;
    const std::string& adUnitId() const { return adUnitId_; }
    // False once the network is gone (its engine has ended), and while the networks' caps hold
    // this format back.
    bool isLoaded() const;
    // The request of the latest load (its test devices), empty before any.
    const AdRequest& lastRequest() const { return lastRequest_; }

    AdEvent<AdEventData> onAdLoaded;
    AdEvent<AdFailedToLoadData> onAdFailedToLoad;
    AdEvent<AdEventData> onAdOpening;
    AdEvent<AdEventData> onAdClosed;
    AdEvent<AdEventData> onAdLeavingApplication;

  protected:
    Advert(std::weak_ptr<MobileAds> network, std::string adUnitId);

    // Forgets any loaded advert and asks the network for a new one. Nothing once the network is
    // gone (its engine has ended).
    void startLoad(const AdRequest& request);
    void setAdUnitId(std::string adUnitId) { adUnitId_ = std::move(adUnitId); }
    // Puts the loaded advert on screen, full screen, and raises opening; it is no longer loaded.
    // False, with nothing changed, if it is not loaded or another advert is on screen. `ended`
    // runs at the start of the frame after it leaves the screen, to raise the closing events.
    bool present(bool skippable, std::function<void(Advert& self, bool watchedToEnd)> ended);
    // Raises an event at the start of the next frame; keeps this advert alive until then.
    void raiseLater(std::function<void(Advert& self)> raise);
    std::shared_ptr<MobileAds> network() const { return network_.lock(); }

  private:
    void finishLoad(const AdLoadResult& result);

    std::weak_ptr<MobileAds> network_;
    std::string adUnitId_;
    AdRequest lastRequest_;
    bool loaded_ = false;
    uint64_t loadGeneration_ = 0;
};

}  // namespace platform
