#include "platform/render/opengl/FontAtlas.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The one translation unit that holds stb_truetype's (and its rectangle packer's) code.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace platform {

// The bytes of DejaVuSans.ttf, generated at build time (cmake/EmbedFile.cmake).
extern const unsigned char kInterfaceFontData[];
extern const std::size_t kInterfaceFontDataSize;

namespace {

// Texels left clear around each glyph, so that filtering never reads a neighbour's.
constexpr int kPadding = 1;

// The em sizes glyphs are packed at.
constexpr std::array<int, 21> kBuckets = {10, 12, 14, 16, 18, 20, 22, 24, 28,  32, 36,
                                          40, 44, 48, 56, 64, 72, 80, 96, 112, 128};

// The gap from 127 to 159 holds control characters, which have no glyphs. The first range must
// keep '?', because slotOf() falls back to it.
std::vector<int> coveredCodepoints() {
    std::vector<int> codepoints;
    for (int c = 32; c < 127; ++c)
        codepoints.push_back(c);
    for (int c = 160; c < 256; ++c)
        codepoints.push_back(c);
    // Dashes, quotes, bullet, ellipsis, euro sign, arrows, check mark and multiplication cross.
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190,
                  0x2191, 0x2192, 0x2193, 0x2713, 0x2715})
        codepoints.push_back(c);
    return codepoints;
}

}  // namespace

// The context writes straight into pixels_, so that buffer must not be reallocated while open is
// true. open also tells whether stbtt_PackEnd is still owed.
struct FontAtlas::Packing {
    stbtt_fontinfo font{};
    stbtt_pack_context context{};
    bool open = false;
    std::vector<int> codepoints = coveredCodepoints();
};

FontAtlas::FontAtlas() : packing_(std::make_unique<Packing>()) {
    const int offset = stbtt_GetFontOffsetForIndex(kInterfaceFontData, 0);
    valid_ = offset >= 0 && stbtt_InitFont(&packing_->font, kInterfaceFontData, offset) != 0;
    for (size_t i = 0; i < packing_->codepoints.size(); ++i)
        slots_[static_cast<uint32_t>(packing_->codepoints[i])] = static_cast<int>(i);
    if (valid_) restart();
}

FontAtlas::~FontAtlas() {
    if (packing_->open) stbtt_PackEnd(&packing_->context);
}

void FontAtlas::restart() {
    if (packing_->open) stbtt_PackEnd(&packing_->context);
    for (auto& [size, face] : faces_) {
        for (Glyph& glyph : face.glyphs)
            glyph.packed = false;
    }
    // The context places glyphs; each is drawn into a box of its own (pack()).
    packing_->open =
        stbtt_PackBegin(&packing_->context, nullptr, kWidth, kHeight, 0, kPadding, nullptr) != 0;
    ++generation_;
    changes_ = {true, {}};
}

FontAtlas::Changes FontAtlas::takeChanges() {
    Changes changes = std::move(changes_);
    changes_ = {};
    return changes;
}

bool FontAtlas::pack(Face& face, int slot) {
    if (!packing_->open) return false;
    const auto bucket = static_cast<int>(face.pixelSize);
    stbtt_packedchar packed{};
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(static_cast<float>(bucket));
    range.array_of_unicode_codepoints = &packing_->codepoints[static_cast<size_t>(slot)];
    range.num_chars = 1;
    range.chardata_for_range = &packed;
    // Two horizontal samples a pixel keep small text crisp between whole-pixel positions.
    stbtt_PackSetOversampling(&packing_->context, bucket <= 40 ? 2 : 1, 1);
    // Placed in the atlas, then drawn into a clear box of the place's size: the box at the
    // box's origin, and the glyph's texels moved back to the place.
    stbrp_rect place{};
    stbtt_PackFontRangesGatherRects(&packing_->context, &packing_->font, &range, 1, &place);
    stbtt_PackFontRangesPackRects(&packing_->context, &place, 1);
    ++generation_;
    if (place.was_packed == 0) return false;
    Box box{place.x, place.y, place.w, place.h,
            std::vector<uint8_t>(static_cast<size_t>(place.w) * place.h, 0)};
    stbrp_rect local = place;
    local.x = 0;
    local.y = 0;
    packing_->context.pixels = box.coverage.data();
    packing_->context.stride_in_bytes = std::max(box.width, 1);
    stbtt_PackFontRangesRenderIntoRects(&packing_->context, &packing_->font, &range, 1, &local);
    packing_->context.pixels = nullptr;
    packed.x0 = static_cast<unsigned short>(packed.x0 + place.x);
    packed.x1 = static_cast<unsigned short>(packed.x1 + place.x);
    packed.y0 = static_cast<unsigned short>(packed.y0 + place.y);
    packed.y1 = static_cast<unsigned short>(packed.y1 + place.y);
    changes_.boxes.push_back(std::move(box));
    float x = 0, y = 0;
    stbtt_aligned_quad quad{};
    stbtt_GetPackedQuad(&packed, kWidth, kHeight, 0, &x, &y, &quad, 0);
    // stb_truetype measures y downwards from the baseline; the interface measures it up.
    face.glyphs[static_cast<size_t>(slot)] = {quad.x0, -quad.y1, quad.x1, -quad.y0, quad.s0,
                                              quad.t0, quad.s1,  quad.t1, x,        true};
    return true;
}

FontAtlas::Scaled FontAtlas::face(float pixelSize) {
    const auto found = std::lower_bound(kBuckets.begin(), kBuckets.end(), pixelSize - 0.01f);
    const int size = found == kBuckets.end() ? kBuckets.back() : *found;
    auto existing = faces_.find(size);
    if (existing == faces_.end()) {
        if (!valid_) return {nullptr, 1.0f};
        Face face;
        face.pixelSize = static_cast<float>(size);
        const float scale = stbtt_ScaleForMappingEmToPixels(&packing_->font, face.pixelSize);
        int ascent = 0, descent = 0, lineGap = 0;
        stbtt_GetFontVMetrics(&packing_->font, &ascent, &descent, &lineGap);
        face.ascent = static_cast<float>(ascent) * scale;
        face.descent = static_cast<float>(descent) * scale;
        face.lineGap = static_cast<float>(lineGap) * scale;
        face.glyphs.resize(packing_->codepoints.size());
        existing = faces_.emplace(size, std::move(face)).first;
    }
    return {&existing->second, pixelSize / existing->second.pixelSize};
}

int FontAtlas::slotOf(uint32_t codepoint) const {
    auto found = slots_.find(codepoint);
    if (found != slots_.end()) return found->second;
    return slots_.at('?');
}

const FontAtlas::Glyph& FontAtlas::glyph(const Face& face, uint32_t codepoint) {
    const int slot = slotOf(codepoint);
    // Every face is this atlas's own (face() hands them out read-only), so it may change it.
    Face& owned = const_cast<Face&>(face);
    Glyph& glyph = owned.glyphs[static_cast<size_t>(slot)];
    if (!glyph.packed && !pack(owned, slot)) {
        // The atlas is full: start it again, with this glyph first.
        restart();
        pack(owned, slot);
    }
    return glyph;
}

float FontAtlas::kerning(const Face& face, uint32_t left, uint32_t right) const {
    if (!valid_) return 0.0f;
    // The result is in pixels at the face's packed size, so text drawn at another size must
    // multiply it by the scale from face() as well.
    const float scale = stbtt_ScaleForMappingEmToPixels(&packing_->font, face.pixelSize);
    return scale * static_cast<float>(stbtt_GetCodepointKernAdvance(
                       &packing_->font, static_cast<int>(left), static_cast<int>(right)));
}

}  // namespace platform
