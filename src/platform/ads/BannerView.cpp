/*
 * Switches a banner between visible and hidden and reports a tap, without going through the ad
 * screen. Visibility is kept apart from loading, so a banner hidden before its load is answered
 * stays hidden afterwards.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdLoader.h"

namespace platform {

void BannerView::show() {
    if (visible_) return;
    visible_ = true;
    traceAdEvent("shown banner");
}

void BannerView::hide() {
    if (!visible_) return;
    visible_ = false;
    traceAdEvent("hidden banner");
}

void BannerView::visitAdvertiser() {
    if (!isShown()) return;
    traceAdEvent("left banner");
    // One closure raises all three, which fixes their order.
    raiseLater([](Advert& banner) {
        banner.onAdOpening.raise(banner, {});
        banner.onAdLeavingApplication.raise(banner, {});
        banner.onAdClosed.raise(banner, {});
    });
}

}  // namespace platform
