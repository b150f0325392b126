// The interface font's atlas: glyphs are packed the first time they are asked for, and a full
// atlas starts again without leaving a face or a glyph that was handed out unusable; a copy that
// takes the boxes it hands out holds what packing every glyph into one image would.
#include <gtest/gtest.h>

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/opengl/FontAtlas.h"

namespace platform {

extern const unsigned char kInterfaceFontData[];

namespace {

// A copy of the atlas kept the way the interface's texture is: cleared when the atlas starts
// empty, then each box written over it.
struct AtlasCopy {
    std::vector<uint8_t> texels = std::vector<uint8_t>(
        static_cast<size_t>(FontAtlas::kWidth) * FontAtlas::kHeight, uint8_t{0xAB});

    // Takes the atlas's changes; returns how many boxes they held.
    size_t take(FontAtlas& atlas) {
        const FontAtlas::Changes changes = atlas.takeChanges();
        if (changes.cleared) std::fill(texels.begin(), texels.end(), uint8_t{0});
        for (const FontAtlas::Box& box : changes.boxes) {
            EXPECT_EQ(box.coverage.size(), static_cast<size_t>(box.width) * box.height);
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= FontAtlas::kWidth &&
                        box.y + box.height <= FontAtlas::kHeight);
            for (int y = 0; y < box.height; ++y)
                std::copy_n(box.coverage.begin() + static_cast<std::ptrdiff_t>(y) * box.width,
                            box.width,
                            texels.begin() +
                                static_cast<std::ptrdiff_t>(box.y + y) * FontAtlas::kWidth + box.x);
        }
        return changes.boxes.size();
    }
};

// The coverage summed over a glyph's area of the atlas.
int coverage(const AtlasCopy& atlas, const FontAtlas::Glyph& glyph) {
    const auto x0 = static_cast<int>(std::floor(glyph.u0 * FontAtlas::kWidth));
    const auto x1 = static_cast<int>(std::ceil(glyph.u1 * FontAtlas::kWidth));
    const auto y0 = static_cast<int>(std::floor(glyph.v0 * FontAtlas::kHeight));
    const auto y1 = static_cast<int>(std::ceil(glyph.v1 * FontAtlas::kHeight));
    int sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            sum +=
                atlas.texels[static_cast<size_t>(y) * FontAtlas::kWidth + static_cast<size_t>(x)];
    }
    return sum;
}

int inkedPixels(const AtlasCopy& atlas) {
    int inked = 0;
    for (uint8_t pixel : atlas.texels)
        inked += pixel != 0 ? 1 : 0;
    return inked;
}

TEST(FontAtlas, PacksEachGlyphWhenFirstAskedFor) {
    FontAtlas atlas;
    ASSERT_TRUE(atlas.valid());
    AtlasCopy copy;
    const FontAtlas::Scaled scaled = atlas.face(24);
    ASSERT_NE(scaled.face, nullptr);
    EXPECT_EQ(copy.take(atlas), 0u) << "a face alone packs nothing";
    EXPECT_EQ(inkedPixels(copy), 0) << "a copy starts clear";

    const int before = atlas.generation();
    const FontAtlas::Glyph& a = atlas.glyph(*scaled.face, 'A');
    EXPECT_GT(a.right, a.left);
    EXPECT_EQ(copy.take(atlas), 1u);
    EXPECT_GT(coverage(copy, a), 0);
    EXPECT_NE(atlas.generation(), before) << "an uploaded copy must know it is stale";

    const int packed = atlas.generation();
    atlas.glyph(*scaled.face, 'A');
    EXPECT_EQ(atlas.generation(), packed) << "a glyph is packed once";
    EXPECT_EQ(copy.take(atlas), 0u) << "each box is handed out once";
    // A size between two packed ones reads the next larger, scaled down.
    const FontAtlas::Scaled between = atlas.face(23);
    EXPECT_EQ(between.face, scaled.face);
    EXPECT_LT(between.scale, 1.0f);
}

TEST(FontAtlas, ACopyTakingTheBoxesHoldsTheGlyphsPackedIntoOneImage) {
    // The atlas draws each glyph into a box of its own: a copy that takes the boxes as they come,
    // glyph by glyph and size by size, must hold texel for texel what stb_truetype packing the
    // same glyphs in the same order into one image draws (no box moved, cut, or written over a
    // glyph packed before it).
    FontAtlas atlas;
    ASSERT_TRUE(atlas.valid());
    AtlasCopy copy;
    copy.take(atlas);
    std::vector<uint8_t> image(static_cast<size_t>(FontAtlas::kWidth) * FontAtlas::kHeight, 0);
    stbtt_pack_context context{};
    ASSERT_NE(stbtt_PackBegin(&context, image.data(), FontAtlas::kWidth, FontAtlas::kHeight, 0, 1,
                              nullptr),
              0);
    for (const float size : {12.0f, 24.0f, 40.0f, 128.0f, 64.0f}) {
        const FontAtlas::Face& face = *atlas.face(size).face;
        stbtt_PackSetOversampling(&context, size <= 40 ? 2 : 1, 1);
        for (const char c : std::string("Wg|0_^ ,")) {
            const FontAtlas::Glyph& glyph = atlas.glyph(face, static_cast<uint32_t>(c));
            ASSERT_EQ(copy.take(atlas), 1u) << c << " at " << size;
            stbtt_packedchar packed{};
            ASSERT_NE(stbtt_PackFontRange(&context, kInterfaceFontData, 0, STBTT_POINT_SIZE(size),
                                          c, 1, &packed),
                      0);
            EXPECT_FLOAT_EQ(glyph.u0, static_cast<float>(packed.x0) / FontAtlas::kWidth);
            EXPECT_FLOAT_EQ(glyph.v1, static_cast<float>(packed.y1) / FontAtlas::kHeight);
            ASSERT_TRUE(copy.texels == image) << "the copy differs after " << c << " at " << size;
        }
    }
    stbtt_PackEnd(&context);
    EXPECT_EQ(copy.take(atlas), 0u) << "each change is told once";
}

TEST(FontAtlas, StartsAgainWhenFullAndPacksHandedOutGlyphsAgain) {
    FontAtlas atlas;
    ASSERT_TRUE(atlas.valid());
    AtlasCopy copy;
    const FontAtlas::Face& small = *atlas.face(20).face;
    const FontAtlas::Glyph first = atlas.glyph(small, 'g');
    // The largest sizes of every letter and digit do not fit in one atlas.
    const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const FontAtlas::Glyph* last = nullptr;
    for (const float size : {128.0f, 112.0f, 96.0f, 80.0f, 72.0f, 64.0f}) {
        const FontAtlas::Face& face = *atlas.face(size).face;
        for (const char c : characters) {
            last = &atlas.glyph(face, static_cast<uint32_t>(c));
            copy.take(atlas);
            ASSERT_GT(coverage(copy, *last), 0) << c << " at " << size;
        }
    }
    // The glyph of the first size was packed again, where it now is, in the same face.
    const FontAtlas::Glyph& again = atlas.glyph(small, 'g');
    copy.take(atlas);
    EXPECT_GT(coverage(copy, again), 0);
    EXPECT_FALSE(again.u0 == first.u0 && again.v0 == first.v0) << "the atlas started again";
    EXPECT_EQ(again.advance, first.advance);
    EXPECT_EQ(atlas.face(20).face, &small);
}

}  // namespace
}  // namespace platform
