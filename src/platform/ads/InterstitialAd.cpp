/*
 * Presents the advert as not skippable and raises closed however it ended.
 */
#include "platform/ads/InterstitialAd.h"

namespace platform {

void InterstitialAd::show() {
    present(false, [](Advert& self, bool /*watchedToEnd*/) { self.onAdClosed.raise(self, {}); });
}

}  // namespace platform
