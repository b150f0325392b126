// Lays a text label out in screen pixels: UTF-8 decoded, broken into lines at line breaks and,
// where a line is wider than the label's rectangle, between words (a single word wider than the
// rectangle stays whole and overflows), each line aligned left, centred or right, and the block
// of lines aligned to the top, middle or bottom of the rectangle. Lines that overflow the
// rectangle's height are still drawn. Pen positions are whole pixels, so glyphs stay sharp.
#pragma once

#include <string>
#include <vector>

#include "platform/render/opengl/FontAtlas.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Text.h"

namespace platform {

struct PlacedGlyph {
    Rectangle area;  // screen pixels
    Rectangle uv;    // atlas fractions; height negative, since atlas rows run downwards
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;  // pixels, one per line
    Rectangle bounds;               // the lines' extent: advance widths by line heights
};

// pixelSize: the font's em size in screen pixels.
TextBlock layoutText(FontAtlas& atlas, const std::string& text, float pixelSize,
                     const Rectangle& area, TextAlignment alignment);

// The characters of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace platform
