// The middle of a sprite that plain colours can stand for: a rectangle of texels whose rows are
// each one colour, the colours running evenly from its bottom row to its top (a panel's face
// with its vertical gradient, or the empty middle of a frame). The interface draws an image's
// middle over that rectangle with its flat program, the colour interpolated between the edges,
// and only the rim around it with the texture: a software rasteriser shades a plain colour in a
// fraction of the time of a texture read, and the panels are most of the interface's pixels.
#pragma once

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace platform {

struct SpriteCore {
    // Texels, from the sprite's bottom left: right and top excluded.
    int left = 0, bottom = 0, right = 0, top = 0;
    // The colours of the bottom and top rows.
    Color bottomColor, topColor;

    bool empty() const { return right <= left || top <= bottom; }
    // The largest such rectangle of the rows about the middle, when it is worth drawing apart
    // (a good part of the sprite); empty otherwise. Rows may stray one level of a channel from
    // the even run.
    static SpriteCore of(const Sprite& sprite);
};

}  // namespace platform
