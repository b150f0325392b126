// The interface font's atlas: glyphs are packed the first time they are asked for, and a full
// atlas starts again without leaving a face or a glyph that was handed out unusable; the rows it
// says changed hold every texel that did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/opengl/FontAtlas.h"

namespace platform {
namespace {

// The coverage summed over a glyph's area of the atlas.
int coverage(const FontAtlas& atlas, const FontAtlas::Glyph& glyph) {
    const auto x0 = static_cast<int>(std::floor(glyph.u0 * FontAtlas::kWidth));
    const auto x1 = static_cast<int>(std::ceil(glyph.u1 * FontAtlas::kWidth));
    const auto y0 = static_cast<int>(std::floor(glyph.v0 * FontAtlas::kHeight));
    const auto y1 = static_cast<int>(std::ceil(glyph.v1 * FontAtlas::kHeight));
    int sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            sum +=
                atlas.pixels()[static_cast<size_t>(y) * FontAtlas::kWidth + static_cast<size_t>(x)];
    }
    return sum;
}

int inkedPixels(const FontAtlas& atlas) {
    int inked = 0;
    for (uint8_t pixel : atlas.pixels())
        inked += pixel != 0 ? 1 : 0;
    return inked;
}

TEST(FontAtlas, PacksEachGlyphWhenFirstAskedFor) {
    FontAtlas atlas;
    ASSERT_TRUE(atlas.valid());
    const FontAtlas::Scaled scaled = atlas.face(24);
    ASSERT_NE(scaled.face, nullptr);
    EXPECT_EQ(inkedPixels(atlas), 0) << "a face alone packs nothing";

    const int before = atlas.generation();
    const FontAtlas::Glyph& a = atlas.glyph(*scaled.face, 'A');
    EXPECT_GT(a.right, a.left);
    EXPECT_GT(coverage(atlas, a), 0);
    const int inked = inkedPixels(atlas);
    EXPECT_NE(atlas.generation(), before) << "an uploaded copy must know it is stale";

    const int packed = atlas.generation();
    atlas.glyph(*scaled.face, 'A');
    EXPECT_EQ(atlas.generation(), packed) << "a glyph is packed once";
    EXPECT_EQ(inkedPixels(atlas), inked);
    // A size between two packed ones reads the next larger, scaled down.
    const FontAtlas::Scaled between = atlas.face(23);
    EXPECT_EQ(between.face, scaled.face);
    EXPECT_LT(between.scale, 1.0f);
}

TEST(FontAtlas, TheChangedRowsHoldEveryTexelThatChanged) {
    // An uploaded copy replaces only the rows it is told of: every texel that changed must lie
    // in them, glyph by glyph and size by size, and a start again changes all of them.
    FontAtlas atlas;
    ASSERT_TRUE(atlas.valid());
    const FontAtlas::Rows initial = atlas.takeChangedRows();
    EXPECT_EQ(initial.first, 0);
    EXPECT_EQ(initial.end, FontAtlas::kHeight) << "a copy starts from the whole atlas";
    std::vector<uint8_t> copy = atlas.pixels();
    for (const float size : {12.0f, 24.0f, 128.0f, 112.0f, 96.0f, 80.0f, 72.0f, 64.0f}) {
        const FontAtlas::Face& face = *atlas.face(size).face;
        for (const char c : std::string("Wg|0_^")) {
            const int generation = atlas.generation();
            atlas.glyph(face, static_cast<uint32_t>(c));
            if (atlas.generation() == generation) continue;
            const FontAtlas::Rows rows = atlas.takeChangedRows();
            for (int y = 0; y < FontAtlas::kHeight; ++y) {
                const auto row = static_cast<std::ptrdiff_t>(y) * FontAtlas::kWidth;
                const bool same =
                    std::equal(copy.begin() + row, copy.begin() + row + FontAtlas::kWidth,
                               atlas.pixels().begin() + row);
                ASSERT_TRUE(same || (y >= rows.first && y < rows.end))
                    << "row " << y << " changed outside " << rows.first << " to " << rows.end
                    << " by " << c << " at " << size;
            }
            std::copy(
                atlas.pixels().begin() +
                    static_cast<std::ptrdiff_t>(rows.first) * FontAtlas::kWidth,
                atlas.pixels().begin() + static_cast<std::ptrdiff_t>(rows.end) * FontAtlas::kWidth,
                copy.begin() + static_cast<std::ptrdiff_t>(rows.first) * FontAtlas::kWidth);
            EXPECT_LT(rows.end - rows.first, FontAtlas::kHeight / 3)
                << "a glyph changes a few rows unless the atlas starts again";
        }
    }
    EXPECT_TRUE(atlas.takeChangedRows().empty()) << "each change is told once";
}

TEST(FontAtlas, StartsAgainWhenFullAndPacksHandedOutGlyphsAgain) {
    FontAtlas atlas;
    ASSERT_TRUE(atlas.valid());
    const FontAtlas::Face& small = *atlas.face(20).face;
    const FontAtlas::Glyph first = atlas.glyph(small, 'g');
    // The largest sizes of every letter and digit do not fit in one atlas.
    const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const FontAtlas::Glyph* last = nullptr;
    for (const float size : {128.0f, 112.0f, 96.0f, 80.0f, 72.0f, 64.0f}) {
        const FontAtlas::Face& face = *atlas.face(size).face;
        for (const char c : characters) {
            last = &atlas.glyph(face, static_cast<uint32_t>(c));
            ASSERT_GT(coverage(atlas, *last), 0) << c << " at " << size;
        }
    }
    // The glyph of the first size was packed again, where it now is, in the same face.
    const FontAtlas::Glyph& again = atlas.glyph(small, 'g');
    EXPECT_GT(coverage(atlas, again), 0);
    EXPECT_FALSE(again.u0 == first.u0 && again.v0 == first.v0) << "the atlas started again";
    EXPECT_EQ(again.advance, first.advance);
    EXPECT_EQ(atlas.face(20).face, &small);
}

}  // namespace
}  // namespace platform
