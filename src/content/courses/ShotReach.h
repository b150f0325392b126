// How far the course ball goes on level ground for each carry distance of the club panel at full
// power (the forward force at the distance's cap, the bar still filling), as measured with the
// course ball and ground: where it first comes down and where it rests, in metres. The holes
// are laid out with it, and a player's (or the autoplay's) first guess can start from it.
#pragma once

#include <array>
#include <string_view>

namespace content {

struct ShotReach {
    const char* name;  // "228" ... "13", as the distance's log line and button (YD_228 ...) say
    float carry;       // 0 for a putt, which slides along the ground from the start
    float total;
};

inline constexpr std::array<ShotReach, 9> kShotReach{{
    {"228", 209.7f, 209.7f},
    {"250", 229.2f, 229.2f},
    {"274", 252.0f, 252.0f},
    {"142", 129.2f, 129.2f},
    {"170", 155.0f, 155.0f},
    {"195", 178.2f, 178.2f},
    {"5_5", 0, 5.0f},
    {"8_5", 0, 7.8f},
    {"13", 0, 11.8f},
}};

inline const ShotReach* shotReach(std::string_view name) {
    for (const ShotReach& reach : kShotReach) {
        if (name == reach.name) return &reach;
    }
    return nullptr;
}

}  // namespace content
