// Settings of the simulated ad networks: whether they fill, how long a load takes on the networks'
// own clock, how often a full-screen advert may appear, which ad units and placements have no
// inventory, the second network's placements and the reward a watched video earns.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Test: every request fills with a test advert. None: every request fails to load (no fill).
enum class AdFill { Test, None };

// "test" or "none" (the `--ads` option); anything else reads as Test.
AdFill adFillFromName(const std::string& name);

// How often full-screen adverts may appear, in seconds of play (see AdPacing): what real networks
// do so that a player is not shown an advert at every button.
struct AdCaps {
    // No interstitial or rewarded video before this much play.
    double firstAfterSeconds = 60;
    // From the appearance of the last full-screen advert (either format, either network) to the
    // next interstitial, and to the next rewarded video.
    double interstitialEverySeconds = 180;
    double rewardedEverySeconds = 180;
};

// What a watched rewarded video earns; the networks report it, the game decides what it is worth.
struct Reward {
    std::string type;
    double amount = 0;
};

struct AdsSettings {
    AdFill fill = AdFill::Test;
    // Seconds of the networks' own clock from a request to its loaded or failed event. The
    // networks' clock runs on real (unscaled) frame time, so adverts load during a pause too.
    double loadSeconds = 1.0;
    // None: adverts appear whenever they are loaded (test adverts for scripts and tests).
    std::optional<AdCaps> caps;
    // Ad-unit identifiers and placement names that never fill, even in test fill: an ad unit
    // or placement whose inventory is empty.
    std::vector<std::string> emptyInventory;
    // The second network's placements and the one that readiness queries without a name ask about.
    std::vector<std::string> placements = {"video", "rewardedVideo"};
    std::string defaultPlacement = "video";
    Reward reward{"coins", 10};
};

// The settings of an `--ads` mode: "test" fills within a second with no caps, "paced" fills
// within seconds under the default caps, as real networks do, "none" never fills.
AdsSettings adsSettingsFor(const std::string& mode);

}  // namespace platform
