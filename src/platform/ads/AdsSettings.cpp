/*
 * Matches the name exactly, case included, so "None" still gives test fill.
 */
#include "platform/ads/AdsSettings.h"

namespace platform {

AdFill adFillFromName(const std::string& name) {
    return name == "none" ? AdFill::None : AdFill::Test;
}

}  // namespace platform
