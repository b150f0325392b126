/*
 * Takes an advert from request to closing: startLoad marks it unloaded and numbers the request,
 * finishLoad records the answer and raises its event, and present hands a loaded advert to the
 * screen. The network is held only weakly, so loading, presenting and raising later events do
 * nothing once it is gone.
 */
#include "platform/ads/Advert.h"

#include "platform/ads/AdLoader.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/MobileAds.h"

namespace platform {

Advert::Advert(std::weak_ptr<MobileAds> network, std::string adUnitId)
    : network_(std::move(network)), adUnitId_(std::move(adUnitId)) {}

bool Advert::isLoaded() const {
    auto mobileAds = network();
    return loaded_ && mobileAds && mobileAds->screen().pacing().allows(format());
}

void Advert::startLoad(const AdRequest& request) {
    auto mobileAds = network();
    if (!mobileAds) return;
    lastRequest_ = request;
    loaded_ = false;
    // Numbers the request so that a late answer can be told apart: after two quick loads numbered
    // 1 and 2, the answer to 1 finds the counter at 2 and is dropped.
    const uint64_t generation = ++loadGeneration_;
    traceAdEvent(std::string("requested ") + formatName());
    mobileAds->loader().load(adUnitId_, MobileAds::refusalFor(adUnitId_),
                             [weak = weak_from_this(), generation](const AdLoadResult& result) {
                                 auto self = weak.lock();
                                 if (!self || self->loadGeneration_ != generation) return;
                                 self->finishLoad(result);
                             });
}

void Advert::finishLoad(const AdLoadResult& result) {
    loaded_ = result.filled;
    if (result.filled) {
        traceAdEvent(std::string("loaded ") + formatName());
        onAdLoaded.raise(*this, {});
    } else {
        traceAdEvent(std::string("failed ") + formatName());
        onAdFailedToLoad.raise(*this, {result.message});
    }
}

bool Advert::present(bool skippable, std::function<void(Advert& self, bool watchedToEnd)> ended) {
    auto mobileAds = network();
    if (!mobileAds || !loaded_) return false;
    // The screen's callbacks own the advert, which keeps it alive to report its closing after the
    // game lets go of it.
    auto self = shared_from_this();
    AdPresentation presentation{
        .traceName = formatName(),
        .skippable = skippable,
        .ended =
            [self, ended = std::move(ended)](bool watchedToEnd) {
                self->raiseLater(
                    [ended, watchedToEnd](Advert& advert) { ended(advert, watchedToEnd); });
            },
        .leftApplication =
            [self] {
                self->raiseLater(
                    [](Advert& advert) { advert.onAdLeavingApplication.raise(advert, {}); });
            },
        .format = format(),
    };
    if (!mobileAds->screen().present(std::move(presentation))) return false;
    // Cleared only once the screen has accepted, so a refused advert stays loaded for another try.
    loaded_ = false;
    raiseLater([](Advert& advert) { advert.onAdOpening.raise(advert, {}); });
    return true;
}

void Advert::raiseLater(std::function<void(Advert& self)> raise) {
    auto mobileAds = network();
    if (!mobileAds) return;
    mobileAds->loader().deliverLater(
        [self = shared_from_this(), raise = std::move(raise)] { raise(*self); });
}

}  // namespace platform
