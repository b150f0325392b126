// Settings of the simulated ad networks: whether they fill, how long a load takes on the networks'
// own clock, which ad units and placements have no inventory, the second network's placements and
// the reward a watched video earns.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Test: every request fills with a test advert. None: every request fails to load (no fill).
enum class AdFill { Test, None };

// "test" or "none" (the `--ads` option); anything else reads as Test.
AdFill adFillFromName(const std::string& name);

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
    // Ad-unit identifiers and placement names that never fill, even in test fill: an ad unit
    // or placement whose inventory is empty.
    std::vector<std::string> emptyInventory;
    // The second network's placements and the one that readiness queries without a name ask about.
    std::vector<std::string> placements = {"video", "rewardedVideo"};
    std::string defaultPlacement = "video";
    Reward reward{"coins", 10};
};

}  // namespace platform
