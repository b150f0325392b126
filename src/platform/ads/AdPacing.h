// How often the simulated networks let a full-screen advert appear, as real networks cap them:
// none in the first part of play, then at most one interstitial, or one rewarded video, in each
// interval after the last full-screen advert of either network appeared. A capped advert that has
// loaded is held back: it reads as not loaded (not ready) and cannot be shown until the cap ends.
//
// The time is the engine's unscaled frame time, stepped by the ads service at the start of every
// frame, so a run with a fixed frame length meets the caps in the same frame every time.
#pragma once

#include <optional>

#include "platform/ads/AdsSettings.h"

namespace platform {

enum class AdFormat { Interstitial, RewardedVideo, Banner };

class AdPacing {
  public:
    // Without caps every advert may appear at any time.
    explicit AdPacing(std::optional<AdCaps> caps = std::nullopt) : caps_(caps) {}

    void advance(double seconds);
    // Seconds of play so far.
    double now() const { return now_; }
    // Whether an advert of this format may appear now. Banners are never capped.
    bool allows(AdFormat format) const;
    // A full-screen advert has appeared now.
    void shown();

  private:
    std::optional<AdCaps> caps_;
    double now_ = 0;
    std::optional<double> lastShown_;
};

}  // namespace platform
