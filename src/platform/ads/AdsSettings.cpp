/*
 * Turns a mode name into settings; an unknown name keeps the defaults, test fill after 1 second
 * without caps.
 */
#include "platform/ads/AdsSettings.h"

namespace platform {

AdFill adFillFromName(const std::string& name) {
    return name == "none" ? AdFill::None : AdFill::Test;
}

AdsSettings adsSettingsFor(const std::string& mode) {
    AdsSettings settings;
    settings.fill = adFillFromName(mode);
    if (mode == "paced") {
        settings.loadSeconds = 4.0;
        settings.caps = AdCaps{};
    }
    return settings;
}

}  // namespace platform
