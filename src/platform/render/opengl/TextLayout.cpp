/*
 * Turns a UTF-8 label into placed glyph rectangles, in a space where y grows upwards. layoutText
 * decodes the text, splits it into paragraphs at line feeds and wraps each to the rectangle's
 * width; only then, with the line count known, can it work out the block's top and walk a pen
 * along each line. Wrapping, alignment and pen steps share one Measure, so a line takes up the
 * width it was wrapped by. Empty text, a size of zero or less, or a missing font face gives an
 * empty block.
 */
#include "platform/render/opengl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using Line = std::vector<uint32_t>;

struct Measure {
    FontAtlas& atlas;
    const FontAtlas::Face& face;
    float scale;

    // The kerning with the following character is part of the advance; next 0 marks the end of a
    // line, where there is no pair to kern.
    float advance(uint32_t codepoint, uint32_t next) const {
        float width = atlas.glyph(face, codepoint).advance;
        if (next) width += atlas.kerning(face, codepoint, next);
        return width * scale;
    }
    float width(const Line& line) const {
        float total = 0;
        for (size_t i = 0; i < line.size(); ++i)
            total += advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
        return total;
    }
};

// Greedy word wrap of one paragraph: words go on the line while they fit.
void wrapParagraph(const Line& paragraph, const Measure& measure, float maxWidth,
                   std::vector<Line>& lines) {
    Line line;
    size_t i = 0;
    while (i < paragraph.size()) {
        // The next word with the spaces before it.
        size_t end = i;
        while (end < paragraph.size() && paragraph[end] == ' ')
            ++end;
        while (end < paragraph.size() && paragraph[end] != ' ')
            ++end;
        // The whole candidate is measured again, not just the new word, since kerning across the
        // join counts too. An empty line takes its first word however wide, as breaking before it
        // would only add a blank line.
        Line candidate = line;
        candidate.insert(candidate.end(), paragraph.begin() + static_cast<long>(i),
                         paragraph.begin() + static_cast<long>(end));
        // Half a pixel of slack: a text sized to fit its rectangle exactly must not wrap.
        if (line.empty() || measure.width(candidate) <= maxWidth + 0.5f) {
            line = std::move(candidate);
        } else {
            lines.push_back(line);
            // The spaces at the break are dropped.
            size_t start = i;
            while (start < end && paragraph[start] == ' ')
                ++start;
            line.assign(paragraph.begin() + static_cast<long>(start),
                        paragraph.begin() + static_cast<long>(end));
        }
        i = end;
    }
    // Runs for an empty paragraph as well, so a blank line in the text keeps its height.
    lines.push_back(line);
}

// The share of the spare width that goes to the left of a line: with 200 pixels for a line of 80,
// centred text starts 60 in and right-aligned text 120 in.
float horizontalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return 0.5f;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float verticalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return 0.5f;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> codepoints;
    codepoints.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t codepoint = lead;
        if (lead >= 0xF0 && lead < 0xF8) {
            extra = 3;
            codepoint = lead & 0x07u;
        } else if (lead >= 0xE0) {
            extra = 2;
            codepoint = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            extra = 1;
            codepoint = lead & 0x1Fu;
        }
        // Bytes 0x80 to 0xBF cannot lead, 0xF8 and above are rejected, and a sequence cut off by
        // the end of the text fails here before its missing bytes are read. For C3 A9, extra is 1
        // and the loop yields (3 << 6) | 0x29 = 0xE9.
        bool good = lead < 0x80 || (lead >= 0xC0 && lead < 0xF8 && i + extra < text.size());
        for (size_t k = 1; good && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            good = (next & 0xC0u) == 0x80u;
            codepoint = (codepoint << 6) | (next & 0x3Fu);
        }
        if (!good) {
            codepoints.push_back(0xFFFD);
            // Only one byte is skipped, so a good character right after a broken one is still
            // read.
            ++i;
            continue;
        }
        codepoints.push_back(codepoint);
        i += extra + 1;
    }
    return codepoints;
}

TextBlock layoutText(FontAtlas& atlas, const std::string& text, float pixelSize,
                     const Rectangle& area, TextAlignment alignment) {
    TextBlock block;
    if (text.empty() || pixelSize <= 0) return block;
    const FontAtlas::Scaled scaled = atlas.face(pixelSize);
    if (!scaled.face) return block;
    const Measure measure{atlas, *scaled.face, scaled.scale};

    std::vector<Line> lines;
    Line paragraph;
    for (uint32_t codepoint : decodeUtf8(text)) {
        // Dropped so that a carriage return and line feed pair counts as one break.
        if (codepoint == '\r') continue;
        if (codepoint == '\n') {
            wrapParagraph(paragraph, measure, area.width, lines);
            paragraph.clear();
        } else {
            paragraph.push_back(codepoint == '\t' ? ' ' : codepoint);
        }
    }
    wrapParagraph(paragraph, measure, area.width, lines);

    const FontAtlas::Face& face = *scaled.face;
    const float ascent = face.ascent * scaled.scale;
    const float lineHeight = (face.ascent - face.descent + face.lineGap) * scaled.scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // With area.y 100, height 40 and a block 20 high, the top is 140 for upper, 130 for middle and
    // 120 for lower alignment. A block taller than the area makes the difference negative and
    // sticks out on the side away from its alignment, or on both when centred.
    const float top = area.y + area.height - (area.height - blockHeight) * verticalShare(alignment);
    float widest = 0;
    float left = area.x + area.width;
    for (size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        const float width = measure.width(line);
        block.lineWidths.push_back(width);
        const float start = std::round(area.x + (area.width - width) * horizontalShare(alignment));
        const float baseline = std::round(top - ascent - lineHeight * static_cast<float>(row));
        widest = std::max(widest, width);
        left = std::min(left, start);
        float pen = start;
        for (size_t i = 0; i < line.size(); ++i) {
            const FontAtlas::Glyph& glyph = atlas.glyph(face, line[i]);
            // Glyphs without width, such as a space, get no rectangle but still move the pen.
            if (glyph.right > glyph.left) {
                const float s = scaled.scale;
                block.glyphs.push_back(
                    {{pen + glyph.left * s, baseline + glyph.bottom * s,
                      (glyph.right - glyph.left) * s, (glyph.top - glyph.bottom) * s},
                     {glyph.u0, glyph.v1, glyph.u1 - glyph.u0, glyph.v0 - glyph.v1}});
            }
            pen += measure.advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
        }
    }
    block.bounds = {lines.empty() ? area.x : left, top - blockHeight, widest, blockHeight};
    return block;
}

}  // namespace platform
