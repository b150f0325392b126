// The interface font (DejaVu Sans, built into the executable) rasterised into one single-channel
// atlas with stb_truetype. Glyphs are packed on demand, each character the first time it is asked
// for at one of a few fixed pixel sizes; text of any other size uses the nearest packed size at or
// above it, scaled down, which keeps the atlas small and the glyphs sharp. The game writes a few
// dozen characters at a handful of sizes: every screen of a whole course, menus and all, packs
// about 300 rows of a 1024-wide atlas, so 512 rows hold them with room (half a megabyte in the
// texture). The atlas itself keeps no image: each glyph is drawn into a box of its own and
// waits there until the texture takes it, and a texture made again starts from an atlas made
// again. Covers ASCII, Latin-1 and common punctuation; other characters draw as '?'.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class FontAtlas {
  public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;

    // A glyph at its face's packed size: its quad relative to the pen on the baseline (pixels,
    // y up) and its atlas area (fractions, v down from the atlas's first row).
    struct Glyph {
        float left, bottom, right, top;
        float u0, v0, u1, v1;
        float advance;
        bool packed = false;  // false until the character is first asked for at this size
    };
    struct Face {
        float pixelSize = 0;                         // the em size the glyphs were packed at
        float ascent = 0, descent = 0, lineGap = 0;  // pixels; descent below 0
        std::vector<Glyph> glyphs;                   // one per covered character
    };
    // A face and the factor that takes it to the size asked for.
    struct Scaled {
        const Face* face;
        float scale;
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool valid() const { return valid_; }
    // The face for text of an em size in pixels. A face lives as long as the atlas.
    Scaled face(float pixelSize);
    // The glyph of a character in a face ('?' for one the atlas does not cover), packed now if
    // it is not yet. When the atlas is full it starts again empty: glyphs handed out before
    // then are packed again as they are next asked for.
    const Glyph& glyph(const Face& face, uint32_t codepoint);
    // Extra advance between two characters at a face's size, in its pixels.
    float kerning(const Face& face, uint32_t left, uint32_t right) const;

    // Changes whenever glyphs are added, so that an uploaded copy knows it is stale.
    int generation() const { return generation_; }
    // A glyph's box of the atlas, its padding included (clear), one byte of coverage a texel,
    // rows from the top: what a copy replaces to hold the glyph.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<uint8_t> coverage;
    };
    // What changed since the last call: whether the atlas started empty (at first and after a
    // restart), when a copy clears itself before it takes the boxes, and the glyphs packed since,
    // which the atlas then lets go.
    struct Changes {
        bool cleared = false;
        std::vector<Box> boxes;
    };
    Changes takeChanges();

  private:
    struct Packing;
    int slotOf(uint32_t codepoint) const;
    bool pack(Face& face, int slot);
    void restart();

    bool valid_ = false;
    std::unique_ptr<Packing> packing_;
    std::unordered_map<int, Face> faces_;  // by packed pixel size
    std::unordered_map<uint32_t, int> slots_;
    int generation_ = 0;
    Changes changes_;
};

}  // namespace platform
