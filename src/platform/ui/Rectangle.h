// An axis-aligned rectangle: its lower-left corner and its size. Used in canvas units (a UI
// element's rectangle) and in screen pixels (origin bottom left, y up).
#pragma once

#include <algorithm>

#include "platform/core/math/Vector2.h"

namespace platform {

struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rectangle fromCorners(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool empty() const { return width <= 0 || height <= 0; }

    // Edges count as inside, so that two abutting rectangles both hold a point on their border.
    bool contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    // The overlap of two rectangles; an empty rectangle (zero size) when they do not overlap.
    static Rectangle intersection(const Rectangle& a, const Rectangle& b) {
        const Vector2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
        const Vector2 high{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
        if (high.x < low.x || high.y < low.y) return {low.x, low.y, 0, 0};
        return fromCorners(low, high);
    }

    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform
