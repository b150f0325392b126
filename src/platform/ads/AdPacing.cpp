/*
 * Adds up play time and measures full-screen adverts against one shared last-shown time.
 */
#include "platform/ads/AdPacing.h"

namespace platform {

void AdPacing::advance(double seconds) {
    if (seconds > 0) now_ += seconds;
}

bool AdPacing::allows(AdFormat format) const {
    if (!caps_ || format == AdFormat::Banner) return true;
    if (now_ < caps_->firstAfterSeconds) return false;
    if (!lastShown_) return true;
    const double interval = format == AdFormat::Interstitial ? caps_->interstitialEverySeconds
                                                             : caps_->rewardedEverySeconds;
    // With an interval of 60 and an advert shown at 100, 159 is refused and 160 allowed.
    return now_ - *lastShown_ >= interval;
}

void AdPacing::shown() {
    lastShown_ = now_;
}

}  // namespace platform
