/*
 * Builds two ad networks over one shared queue and screen, then each frame moves their clocks on
 * before emptying the queue, so a load falling due this frame is delivered in it.
 */
#include "platform/ads/AdsService.h"

#include "platform/core/Engine.h"

namespace platform {

AdsService::AdsService(AdsSettings settings)
    : settings_(std::move(settings)),
      screen_(settings_.caps),
      mobileAds_(std::make_shared<MobileAds>(settings_, queue_, screen_)),
      placementAds_(std::make_shared<PlacementAds>(settings_, queue_, screen_)) {}

namespace {
AdsSettings withFill(AdFill fill) {
    AdsSettings settings;
    settings.fill = fill;
    return settings;
}
}  // namespace

AdsService::AdsService(AdFill fill) : AdsService(withFill(fill)) {}

AdsService::AdsService(const std::string& mode) : AdsService(adsSettingsFor(mode)) {}

void AdsService::beginFrame() {
    Engine* engine = Engine::current();
    // With no current engine no time passes, yet events already queued are still delivered.
    const double seconds = engine ? engine->clock().unscaledDeltaTime() : 0.0;
    mobileAds_->loader().advance(seconds);
    placementAds_->loader().advance(seconds);
    screen_.pacing().advance(seconds);
    queue_.deliverAll();
}

}  // namespace platform
