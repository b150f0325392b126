// A picture being drawn for a sprite: premultiplied float colour per pixel, rows bottom to top
// like a sprite's, with pixel centres at (x + 0.5, y + 0.5). Shapes come as signed-distance
// functions (SignedDistance.h) and are painted over what is there with one pixel of
// anti-aliasing at their edges; paints are either one colour or a function of the position
// (gradients).
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace content::drawing {

using platform::Color;
using platform::Vector2;

// A colour from 0xRRGGBB and an alpha in 0..1.
Color rgb(unsigned hex, float alpha = 1.0f);
// The same colour with its alpha scaled.
Color faded(Color color, float alpha);

// The share of a pixel that a shape covers, from its distance at the pixel centre:
// 1 inside, 0 outside, a linear ramp across the one pixel at the edge.
inline float edgeCoverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A wide, smooth fall-off for shadows and glows: 1 at `softness` pixels inside the edge, 0 at
// `softness` outside.
inline float softCoverage(float distance, float softness) {
    const float t = std::clamp(0.5f - 0.5f * distance / softness, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

class PixelCanvas {
  public:
    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

    // Paints the shape: `shape(point)` gives the distance, `paint` is a Color or a function of the
    // point returning one. `coverage(distance)` shapes the edge (edgeCoverage by default).
    template <typename Shape, typename Paint>
    void fill(Shape&& shape, Paint&& paint) {
        fillWith(shape, paint, edgeCoverage, 0.5f);
    }
    // A blurred copy of the shape (shadows, glows), `softness` pixels either side of its edge.
    template <typename Shape, typename Paint>
    void fillSoft(Shape&& shape, Paint&& paint, float softness) {
        fillWith(
            shape, paint, [softness](float d) { return softCoverage(d, softness); }, softness);
    }

    // Straight-alpha RGBA8 pixels, rows bottom to top.
    std::vector<uint8_t> toRgba8() const;
    platform::SpriteHandle toSprite(std::string name) const;

  private:
    // Works in square tiles: the distance at a tile's centre bounds the distance anywhere in it
    // (a shape's distance changes by at most one pixel per pixel, allowing a little for the
    // approximate shapes), so a tile far outside is skipped and one deep inside is covered whole
    // without evaluating the shape at each pixel. `reach` is how far outside its edge the
    // coverage is still above zero.
    template <typename Shape, typename Paint, typename Coverage>
    void fillWith(Shape& shape, Paint& paint, Coverage coverage, float reach) {
        constexpr int kTile = 8;
        constexpr float kTileRadius = kTile * 0.7072f * 1.1f;
        for (int tileY = 0; tileY < height_; tileY += kTile) {
            for (int tileX = 0; tileX < width_; tileX += kTile) {
                const float centre = shape(Vector2{tileX + kTile * 0.5f, tileY + kTile * 0.5f});
                if (centre > kTileRadius + reach) continue;
                const bool inside = centre < -kTileRadius - reach;
                for (int y = tileY; y < std::min(tileY + kTile, height_); ++y) {
                    for (int x = tileX; x < std::min(tileX + kTile, width_); ++x) {
                        const Vector2 point{x + 0.5f, y + 0.5f};
                        const float amount = inside ? 1.0f : coverage(shape(point));
                        if (amount <= 0.0f) continue;
                        if constexpr (std::is_invocable_v<Paint&, Vector2>)
                            blend(x, y, paint(point), amount);
                        else
                            blend(x, y, paint, amount);
                    }
                }
            }
        }
    }
    // Source-over compositing of a straight-alpha colour with the given coverage.
    void blend(int x, int y, Color color, float amount);

    int width_;
    int height_;
    std::vector<Color> pixels_;  // premultiplied
};

// A paint that runs from `from` at point a to `to` at point b (and stays at the end colours
// beyond them).
struct LinearGradient {
    Vector2 a;
    Vector2 b;
    Color from;
    Color to;
    Color operator()(Vector2 point) const {
        const Vector2 axis = b - a;
        const float t = Vector2::dot(point - a, axis) / Vector2::dot(axis, axis);
        return Color::lerp(from, to, t);
    }
};

// A paint from `inner` at the centre to `outer` at `radius` and beyond.
struct RadialGradient {
    Vector2 centre;
    float radius;
    Color inner;
    Color outer;
    Color operator()(Vector2 point) const {
        return Color::lerp(inner, outer, (point - centre).length() / radius);
    }
};

}  // namespace content::drawing
