/*
 * Builds the session's engine from the command line's store path and seed, then adds the advert
 * service to it. The default service depends on session.window, so the host has to be opened
 * before this runs.
 */
#include "content/app/EngineStart.h"

#include <string>

#include "platform/ads/AdsService.h"

namespace app {

Exit startEngine(Session& session) {
    platform::EngineSettings settings;
    settings.prefsPath = session.options.prefsPath.empty() ? platform::defaultPrefsPath()
                                                           : session.options.prefsPath;
    settings.seed = session.options.seed;
    session.engine = std::make_unique<platform::Engine>(settings);
    const std::string& ads = session.options.ads;
    session.engine->addService<platform::AdsService>(
        ads.empty() ? std::string(session.window ? "paced" : "test") : ads);
    return {};
}

}  // namespace app
