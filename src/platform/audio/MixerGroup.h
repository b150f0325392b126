// A mixer group: a named output that sources are routed to, with a volume (1 full, 0 silent)
// and a mute switch applied to every source in it.
#pragma once

#include <memory>
#include <string>

namespace platform {

struct MixerGroup {
    std::string name;
    float volume = 1.0f;
    bool muted = false;

    // The factor the group applies to its sources' volumes.
    float gain() const { return muted || volume < 0.0f ? 0.0f : volume; }
};

using MixerGroupHandle = std::shared_ptr<MixerGroup>;

}  // namespace platform
