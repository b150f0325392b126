// A sprite: a named picture for the interface, with its native size in pixels. The pixels (RGBA8,
// rows bottom to top) are optional: content may draw them procedurally; a renderer uploads them.
// A sprite that can draw its pixels again gives them back once a renderer has them on the
// graphics card, and draws them again for whoever needs them after that.
#pragma once

#include <cstdint>
#include <functional>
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
    // Draws the same pixels again; set, `pixels` may be empty until a renderer uploads the
    // sprite (it draws them then), and the renderer frees them at the end of the frame that
    // uploaded them (once the interface has measured what it reads of them). Sprites are made
    // mutable and handed out read-only, and those are the changes their maker allows.
    std::function<std::vector<uint8_t>()> drawPixels;

    // The pixels, drawn again if they were given back (empty for a sprite with none).
    std::vector<uint8_t> pixelsNow() const {
        return pixels.empty() && drawPixels ? drawPixels() : pixels;
    }
};

using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace platform
