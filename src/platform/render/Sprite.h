// A sprite: a named picture for the interface, with its native size in pixels. The pixels (RGBA8,
// rows bottom to top) are optional: content may draw them procedurally; a renderer uploads them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math/Vector2.h"

namespace platform {

struct Sprite {
    std::string name;
    Vector2 size{100, 100};
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<uint8_t> pixels;
};

using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace platform
