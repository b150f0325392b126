// The picture of the hole's map: the hole seen from straight above, turned so that the line from
// the tee to the flag points up the map, each point coloured by what lies there (the grass kinds
// of the terrain or the colours of the flat surfaces, water where the ground lies under a water
// level) and shaded by the slopes, lit from the upper left.
//
// HoleMapFrame says where the world lies on the map: map points are canvas units from the map's
// bottom-left corner; world points are metres (x, z; y is up and left out).
#pragma once

#include "content/hole/HoleScene.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Sprite.h"

namespace content {

struct HoleMapFrame {
    platform::Vector2 size{100, 100};  // canvas units
    platform::Vector2 centre;          // world (x, z) at the map's centre
    platform::Vector2 up{0, 1};        // unit world (x, z) direction that points up the map
    float metresPerUnit = 1;

    // Right on the map: up turned a quarter clockwise, seen from above.
    platform::Vector2 right() const { return {up.y, -up.x}; }
    platform::Vector2 toMap(const platform::Vector3& world) const;
    // The world (x, z) under a map point.
    platform::Vector2 toWorld(platform::Vector2 map) const;

    // The frame of a map `size` units large that shows the played ground of the hole (the tee,
    // the flag, the terrain's tee, fairway, green and bunkers above its water level, the flat
    // surfaces and the water drawn on them) with a margin around it, at the same scale across
    // and along.
    static HoleMapFrame fit(const HoleLayout& layout, platform::Vector2 size);
};

// One pixel per canvas unit of the frame; transparent where there is nothing (beyond the flat
// surfaces of a hole without terrain), the corners rounded off.
platform::SpriteHandle drawHoleMap(const HoleLayout& layout, const HoleMapFrame& frame);

}  // namespace content
