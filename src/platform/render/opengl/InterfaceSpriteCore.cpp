#include "platform/render/opengl/InterfaceSpriteCore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// A core smaller than this share of the sprite along either axis is not worth a draw call.
constexpr float kSmallestShare = 0.5f;

struct Texels {
    const Sprite& sprite;
    const uint8_t* at(int x, int y) const {
        return sprite.pixels.data() + (static_cast<size_t>(y) * sprite.pixelWidth + x) * 4;
    }
    bool same(int x0, int y0, int x1, int y1) const {
        const uint8_t* a = at(x0, y0);
        const uint8_t* b = at(x1, y1);
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
    }
};

// Whether the middle column's colours of rows [bottom, top) run evenly from the first to the
// last, within one level of each channel.
bool evenRun(const Texels& texels, int column, int bottom, int top) {
    const uint8_t* first = texels.at(column, bottom);
    const uint8_t* last = texels.at(column, top - 1);
    const float span = static_cast<float>(std::max(top - 1 - bottom, 1));
    for (int y = bottom + 1; y < top - 1; ++y) {
        const float t = static_cast<float>(y - bottom) / span;
        const uint8_t* row = texels.at(column, y);
        for (int channel = 0; channel < 4; ++channel) {
            const float even = first[channel] + (last[channel] - first[channel]) * t;
            if (std::fabs(row[channel] - even) > 1.0f) return false;
        }
    }
    return true;
}

Color colorOf(const uint8_t* texel) {
    return Color::fromBytes(texel[0], texel[1], texel[2], texel[3]);
}

}  // namespace

SpriteCore SpriteCore::of(const Sprite& sprite) {
    const int width = sprite.pixelWidth, height = sprite.pixelHeight;
    if (width < 4 || height < 4 ||
        sprite.pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return {};
    const Texels texels{sprite};
    // Each row's run of texels the colour of its middle one.
    const int middle = width / 2;
    std::vector<int> runLeft(static_cast<size_t>(height)), runRight(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        int left = middle, right = middle + 1;
        while (left > 0 && texels.same(left - 1, y, middle, y))
            --left;
        while (right < width && texels.same(right, y, middle, y))
            ++right;
        runLeft[static_cast<size_t>(y)] = left;
        runRight[static_cast<size_t>(y)] = right;
    }
    // Rows [inset, height - inset) in common, the widest inset first.
    SpriteCore best;
    long bestArea = 0;
    for (int inset = 0; inset < height / 2; ++inset) {
        const int bottom = inset, top = height - inset;
        if (static_cast<float>(top - bottom) < kSmallestShare * static_cast<float>(height)) break;
        const auto rows = static_cast<std::ptrdiff_t>(bottom);
        const int left = *std::max_element(runLeft.begin() + rows, runLeft.end() - rows);
        const int right = *std::min_element(runRight.begin() + rows, runRight.end() - rows);
        if (static_cast<float>(right - left) < kSmallestShare * static_cast<float>(width)) continue;
        const long area = static_cast<long>(right - left) * (top - bottom);
        if (area <= bestArea || !evenRun(texels, middle, bottom, top)) continue;
        best = {left,
                bottom,
                right,
                top,
                colorOf(texels.at(middle, bottom)),
                colorOf(texels.at(middle, top - 1))};
        bestArea = area;
    }
    return best;
}

}  // namespace platform
