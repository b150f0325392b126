// The ads service: the two simulated ad networks, the advert on screen, and the hand-over of the
// networks' events to the main thread.
//
// At the start of every frame (beginFrame) it steps both networks' clocks and the adverts' pacing
// by the frame's real length, waits for the loads due by then, and delivers every queued event: the
// game's handlers therefore run on the main thread, before any behaviour's step of that frame.
//
// Trace events "ad EVENT": requested, loaded, failed (a load), shown, closed, skipped, left (an
// advert on screen), unavailable (a show that could not happen), initialized, hidden (a banner).
#pragma once

#include <memory>

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/PlacementAds.h"
#include "platform/core/Service.h"

namespace platform {

class AdsService : public Service {
  public:
    explicit AdsService(AdsSettings settings = {});
    // The default settings with this fill.
    explicit AdsService(AdFill fill);
    // The settings of an `--ads` mode ("test", "paced", "none").
    explicit AdsService(const std::string& mode);

    MobileAds& mobileAds() { return *mobileAds_; }
    PlacementAds& placementAds() { return *placementAds_; }
    AdScreen& screen() { return screen_; }
    const AdsSettings& settings() const { return settings_; }

    void beginFrame() override;

  private:
    // The networks go first when the service ends: their worker threads stop before the queue
    // they push to.
    AdsSettings settings_;
    AdEventQueue queue_;
    AdScreen screen_;
    std::shared_ptr<MobileAds> mobileAds_;
    std::shared_ptr<PlacementAds> placementAds_;
};

}  // namespace platform
