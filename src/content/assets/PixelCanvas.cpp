// A picture being drawn for a sprite (see PixelCanvas.h).
#include "content/assets/PixelCanvas.h"

#include <cmath>

namespace content::drawing {

// The casts keep the low eight bits, so 0xFFC107 splits into 0xFF, 0xC1 and 0x07. Alpha is rounded
// to a byte as well: 0.25 becomes 64.
Color rgb(unsigned hex, float alpha) {
    return Color::fromBytes(static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
                            static_cast<uint8_t>(hex),
                            static_cast<uint8_t>(std::lround(alpha * 255)));
}

Color faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// The width is widened before the multiplication, so the pixel count is not computed in int.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, Color::clear()) {}

// Takes a straight colour and stores it premultiplied. White at alpha 0.5 with full coverage turns
// a clear pixel into 0.5 in all four channels, and a second coat makes them 0.75. The position is
// not checked, so callers must stay within the canvas.
void PixelCanvas::blend(int x, int y, Color color, float amount) {
    Color& pixel = pixels_[static_cast<size_t>(y) * width_ + x];
    const float alpha = color.a * amount;
    const float keep = 1.0f - alpha;
    pixel.r = color.r * alpha + pixel.r * keep;
    pixel.g = color.g * alpha + pixel.g * keep;
    pixel.b = color.b * alpha + pixel.b * keep;
    pixel.a = alpha + pixel.a * keep;
}

std::vector<uint8_t> PixelCanvas::toRgba8() const {
    std::vector<uint8_t> bytes(pixels_.size() * 4);
    const auto toByte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& pixel = pixels_[i];
        // Undoes the premultiplication: red 0.75 at alpha 0.75 comes out as 255. A pixel with zero
        // alpha would divide by zero, so it uses a factor of 0 and becomes transparent black.
        const float unpremultiply = pixel.a > 0.0f ? 1.0f / pixel.a : 0.0f;
        bytes[i * 4 + 0] = toByte(pixel.r * unpremultiply);
        bytes[i * 4 + 1] = toByte(pixel.g * unpremultiply);
        bytes[i * 4 + 2] = toByte(pixel.b * unpremultiply);
        bytes[i * 4 + 3] = toByte(pixel.a);
    }
    return bytes;
}

platform::SpriteHandle PixelCanvas::toSprite(std::string name) const {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = std::move(name);
    sprite->size = {static_cast<float>(width_), static_cast<float>(height_)};
    sprite->pixelWidth = width_;
    sprite->pixelHeight = height_;
    sprite->pixels = toRgba8();
    return sprite;
}

}  // namespace content::drawing
