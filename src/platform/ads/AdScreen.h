// The one advert on screen at a time, for both networks. It is shown full screen over the game
// until the player closes it; a video may be skipped before its end. A test video has no length of
// its own: closing it counts as watching it to the end, the skip control stops it early. Tapping
// the advert itself stands for following it out of the game (leaving the application). The advert
// shows as the AdCard; its controls AdClose, AdSkip and AdBody call close, skip and
// visitAdvertiser. Its pacing holds back an advert that the networks' caps do not allow yet.
// While an advert is on screen the engine is held (see Engine::setHeld). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdCard.h"
#include "platform/ads/AdPacing.h"

namespace platform {

struct AdPresentation {
    // How trace lines name the advert ("interstitial", "placement rewardedVideo"...).
    std::string traceName;
    // Videos offer the skip control; interstitials only close.
    bool skippable = false;
    // Called once when the advert leaves the screen: true if it was closed, false if skipped.
    std::function<void(bool watchedToEnd)> ended;
    // Called each time the player follows the advert.
    std::function<void()> leftApplication;
    AdFormat format = AdFormat::Interstitial;
};

class AdScreen {
  public:
    explicit AdScreen(std::optional<AdCaps> caps = std::nullopt);
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    // The card that shows the advert (its scene objects exist after the first show).
    const AdCard& card() const { return card_; }
    bool showing() const { return static_cast<bool>(shown_); }
    bool shownSkippable() const { return shown_ && shown_->skippable; }
    AdPacing& pacing() { return pacing_; }
    const AdPacing& pacing() const { return pacing_; }
    // False, and nothing changes, while another advert is on screen or the caps hold this one's
    // format back.
    bool present(AdPresentation presentation);
    // The close control: the advert ends, watched to the end.
    void close();
    // The skip control of a video: the advert ends early. Nothing for an interstitial.
    void skip();
    // The player follows the advert; it stays on screen.
    void visitAdvertiser();

  private:
    void end(bool watchedToEnd);

    std::unique_ptr<AdPresentation> shown_;
    AdPacing pacing_;
    AdCard card_;
};

}  // namespace platform
