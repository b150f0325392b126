// A banner of the first network, for one ad unit, of a size and at an edge of the screen. It
// appears once loaded unless hidden; show and hide switch it. Following it (the player taps it)
// raises opening, leaving the application and closed, in that order.
#pragma once

#include "platform/ads/Advert.h"

namespace platform {

enum class AdSize {
    // 320 x 50 points.
    Banner,
    // The screen's full width.
    SmartBanner,
};
enum class AdPosition { Top, Bottom };

class BannerView : public Advert {
  public:
    // Made by MobileAds::createBanner.
    BannerView(std::weak_ptr<MobileAds> network, std::string adUnitId, AdSize size,
               AdPosition position)
        : Advert(std::move(network), std::move(adUnitId)), size_(size), position_(position) {}

    const char* formatName() const override { return "banner"; }
    AdFormat format() const override { return AdFormat::Banner; }
    void loadAd(const AdRequest& request) { startLoad(request); }
    void show();
    void hide();
    // Loaded and not hidden.
    bool isShown() const { return isLoaded() && visible_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // The player taps a shown banner.
    void visitAdvertiser();

  private:
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
};

}  // namespace platform
