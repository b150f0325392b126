// The kinds of ground on a course and the colours the terrain mesh paints them: a golf-course
// palette (linear factors of sRGB picks, as every Color here).
#pragma once

#include <cstdint>

#include "platform/render/Color.h"

namespace content {

enum class SurfaceKind : uint8_t {
    Tee,        // the teeing ground: short, even grass
    Fairway,    // mown grass between tee and green
    Rough,      // longer, darker grass off the fairway
    Green,      // the putting surface around the cup, the finest cut
    Sand,       // bunkers
    WaterEdge,  // the muddy, reedy bank where ground meets water
};

inline constexpr platform::Color kTeeColor = platform::Color::fromBytes(112, 178, 74);
inline constexpr platform::Color kFairwayColor = platform::Color::fromBytes(96, 160, 58);
inline constexpr platform::Color kRoughColor = platform::Color::fromBytes(58, 108, 40);
inline constexpr platform::Color kGreenColor = platform::Color::fromBytes(124, 196, 84);
inline constexpr platform::Color kSandColor = platform::Color::fromBytes(226, 206, 156);
inline constexpr platform::Color kWaterEdgeColor = platform::Color::fromBytes(104, 110, 72);

// Water, over shallow ground and over deep ground; a little see-through.
inline constexpr platform::Color kShallowWaterColor = platform::Color::fromBytes(72, 168, 182, 200);
inline constexpr platform::Color kDeepWaterColor = platform::Color::fromBytes(22, 74, 126, 235);
// The water depth, in metres, from which the deep colour is used in full.
inline constexpr float kDeepWaterDepth = 2.0f;

constexpr platform::Color surfaceColor(SurfaceKind kind) {
    switch (kind) {
        case SurfaceKind::Tee:
            return kTeeColor;
        case SurfaceKind::Fairway:
            return kFairwayColor;
        case SurfaceKind::Rough:
            return kRoughColor;
        case SurfaceKind::Green:
            return kGreenColor;
        case SurfaceKind::Sand:
            return kSandColor;
        case SurfaceKind::WaterEdge:
            return kWaterEdgeColor;
    }
    return kRoughColor;
}

}  // namespace content
