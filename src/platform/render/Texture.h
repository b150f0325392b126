// A texture: RGBA8 pixels, rows bottom to top, with its size in pixels. Content makes textures
// procedurally; a renderer uploads them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    // A texture of one colour.
    static std::shared_ptr<Texture> solid(std::string name, int width, int height, Color color);
    // The colour of a pixel (x to the right, y up from the bottom row); clear outside the texture.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace platform
