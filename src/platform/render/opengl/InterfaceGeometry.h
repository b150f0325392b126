// The triangles the interface is drawn with, in screen pixels (origin bottom left, y up): plain
// quads, and images with their fill (a filled image shows fillAmount of its sprite, cut
// horizontally, vertically or by a sweep about its centre, starting at its fill origin).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rectangle.h"

namespace platform {

struct InterfaceVertex {
    float position[2];
    float uv[2];
    uint8_t color[4];
};

// Two triangles covering area, with the texture coordinates of uvArea.
void appendQuad(const Rectangle& area, const Rectangle& uvArea, Color color,
                std::vector<InterfaceVertex>& out);

// An image over its screen rectangle: the whole sprite for a simple image, the filled part of it
// for a filled one (nothing at a fill amount of 0).
void appendImage(const Image& image, const Rectangle& area, Color color,
                 std::vector<InterfaceVertex>& out);

// The whole sprite over `area` but for the rectangle `middle` inside it: the four strips around
// it, with the texture coordinates the whole quad gives them.
void appendRim(const Rectangle& area, const Rectangle& middle, Color color,
               std::vector<InterfaceVertex>& out);

// Two triangles covering area, coloured `bottom` along its bottom edge and `top` along its top.
void appendGradient(const Rectangle& area, Color bottom, Color top,
                    std::vector<InterfaceVertex>& out);

}  // namespace platform
