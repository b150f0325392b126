/*
 * Makes single-colour textures and gives bounds-checked access to their pixels, converting between
 * float colours and bytes.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Clamping first keeps the result within 0 to 255, and rounding takes 0.5 to 128 (from 127.5)
// where a plain cast would give 127.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(clamp01(channel) * 255.0f));
}
}  // namespace

std::shared_ptr<Texture> Texture::solid(std::string name, int width, int height, Color color) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    // A negative size becomes 0, which leaves no pixels and skips the loops.
    texture->width = std::max(width, 0);
    texture->height = std::max(height, 0);
    texture->pixels.resize(static_cast<size_t>(texture->width) * texture->height * 4);
    for (int y = 0; y < texture->height; ++y) {
        for (int x = 0; x < texture->width; ++x)
            texture->setPixel(x, y, color);
    }
    return texture;
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const size_t at = (static_cast<size_t>(y) * width + x) * 4;
    // The fields are public, so pixels may be shorter than width and height promise. With width 4,
    // pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36 and needs 40 bytes.
    if (at + 3 >= pixels.size()) return Color::clear();
    return Color::fromBytes(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const size_t at = (static_cast<size_t>(y) * width + x) * 4;
    if (at + 3 >= pixels.size()) return;
    pixels[at] = toByte(color.r);
    pixels[at + 1] = toByte(color.g);
    pixels[at + 2] = toByte(color.b);
    pixels[at + 3] = toByte(color.a);
}

}  // namespace platform
