#include "platform/render/opengl/InterfaceDrawer.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/opengl/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

// Two missing clips are equal, a missing one differs from a present one, and rectangles are
// compared only when both exist.
bool sameClip(const std::optional<Rectangle>& a, const std::optional<Rectangle>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// The sprite's texels over `area`'s pixels along the axis where they are the most.
float texelsPerPixel(const Sprite& sprite, const Rectangle& area) {
    return std::max(static_cast<float>(sprite.pixelWidth) / area.width,
                    static_cast<float>(sprite.pixelHeight) / area.height);
}

// How a sprite drawn over `area` is read. Below its own size, with more than about sqrt(2)
// texels to a pixel along either axis, the level of detail passes 0.5 and the nearest mip level is
// no longer the first (below that, the first level alone gives the same pixels). At its size on
// whole pixels every pixel's centre is a texel's, where filtering gives that texel alone.
InterfaceDrawer::TexelReading readingOf(const SpriteHandle& sprite, const Rectangle& area) {
    using Reading = InterfaceDrawer::TexelReading;
    constexpr float kLargestFirstLevelRatio = 1.4f;
    if (!sprite || area.width <= 0 || area.height <= 0) return Reading::FirstLevel;
    if (texelsPerPixel(*sprite, area) > kLargestFirstLevelRatio) return Reading::MipLevels;
    const bool texelSized = area.width == static_cast<float>(sprite->pixelWidth) &&
                            area.height == static_cast<float>(sprite->pixelHeight);
    const bool onWholePixels = std::floor(area.x) == area.x && std::floor(area.y) == area.y;
    return texelSized && onWholePixels ? Reading::OnePerPixel : Reading::FirstLevel;
}

// Whether an image is a panel of one opaque colour over every pixel of the screen, unclipped.
bool coversScreen(const Image& image, const VisibleElement& element, unsigned texture,
                  unsigned white, PackedColor color, int width, int height) {
    if (texture != white || color.rgba[3] != 255) return false;
    if (image.type() == Image::Type::Filled && image.fillAmount() < 1.0f) return false;
    const auto covers = [&](const Rectangle& area) {
        return area.x <= 0 && area.y <= 0 && area.x + area.width >= static_cast<float>(width) &&
               area.y + area.height >= static_cast<float>(height);
    };
    return covers(element.screenRect) && (!element.clip || covers(*element.clip));
}

}  // namespace

InterfaceDrawer::InterfaceDrawer(const TintedTextureShader& shader) : shader_(shader) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t stride = sizeof(InterfaceVertex);
    describeAttribute(kPositionAttribute, 2, false, stride, offsetof(InterfaceVertex, position));
    describeAttribute(kUvAttribute, 2, false, stride, offsetof(InterfaceVertex, uv));
    describeAttribute(kColorAttribute, 4, true, stride, offsetof(InterfaceVertex, color));
    glBindVertexArray(0);
    glGenSamplers(1, &firstLevelSampler_);
    glSamplerParameteri(firstLevelSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(firstLevelSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(firstLevelSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(firstLevelSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenSamplers(1, &nearestTexelSampler_);
    glSamplerParameteri(nearestTexelSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestTexelSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestTexelSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestTexelSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

InterfaceDrawer::~InterfaceDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteSamplers(1, &firstLevelSampler_);
    glDeleteSamplers(1, &nearestTexelSampler_);
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
}

unsigned InterfaceDrawer::fontTexture() {
    if (!fontTexture_) {
        glGenTextures(1, &fontTexture_);
        glBindTexture(GL_TEXTURE_2D, fontTexture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return fontTexture_;
}

void InterfaceDrawer::uploadFontChanges() {
    // The texture takes the boxes of the glyphs packed since the last frame; the atlas keeps
    // no image of its own, so a texture made or started again is cleared a band at a time.
    const FontAtlas::Changes changes = font_.takeChanges();
    glBindTexture(GL_TEXTURE_2D, fontTexture());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fontGeneration_ < 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kWidth, FontAtlas::kHeight, 0, GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    if (fontGeneration_ < 0 || changes.cleared) {
        constexpr int kBandRows = 32;
        const std::vector<uint8_t> clear(static_cast<size_t>(FontAtlas::kWidth) * kBandRows, 0);
        for (int row = 0; row < FontAtlas::kHeight; row += kBandRows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, FontAtlas::kWidth,
                            std::min(kBandRows, FontAtlas::kHeight - row), GL_RED, GL_UNSIGNED_BYTE,
                            clear.data());
        }
    }
    for (const FontAtlas::Box& box : changes.boxes) {
        if (box.width <= 0 || box.height <= 0) continue;
        glTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, box.width, box.height, GL_RED,
                        GL_UNSIGNED_BYTE, box.coverage.data());
    }
    fontGeneration_ = font_.generation();
}

void InterfaceDrawer::useBatch(unsigned texture, const std::optional<Rectangle>& clip,
                               TexelReading reading) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.figure < 0 && last.texture == texture && sameClip(last.clip, clip) &&
            last.reading == reading)
            return;
        last.count = vertices_.size() - last.first;
    }
    batches_.push_back({texture, clip, reading, vertices_.size(), 0});
}

unsigned InterfaceDrawer::samplerFor(TexelReading reading) const {
    switch (reading) {
        case TexelReading::MipLevels:
            return 0;  // the texture's own
        case TexelReading::FirstLevel:
            return firstLevelSampler_;
        case TexelReading::OnePerPixel:
            return nearestTexelSampler_;
    }
    return 0;
}

void InterfaceDrawer::coverWith(PackedColor color) {
    // Figures already listed are still drawn into their images; their quads go with the rest.
    vertices_.clear();
    batches_.clear();
    cover_ = color;
}

const SpriteCore& InterfaceDrawer::coreOf(const SpriteHandle& sprite) {
    auto found = cores_.find(sprite.get());
    if (found != cores_.end() && found->second.sprite.lock() == sprite) return found->second.core;
    std::erase_if(cores_, [](const auto& entry) { return entry.second.sprite.expired(); });
    KnownCore& known = cores_[sprite.get()];
    known = {sprite, SpriteCore::of(*sprite)};
    return known.core;
}

bool InterfaceDrawer::appendCored(const Image& image, const VisibleElement& element, Color color,
                                  unsigned texture, unsigned white, TexelReading reading) {
    const SpriteHandle& sprite = image.sprite();
    const Rectangle& area = element.screenRect;
    const bool whole = image.type() != Image::Type::Filled || image.fillAmount() >= 1.0f;
    if (!sprite || texture == white || !whole || area.width <= 0 || area.height <= 0) return false;
    const SpriteCore& core = coreOf(sprite);
    if (core.empty()) return false;
    // The texels a pixel's filtering may reach: half of one at full size, and the footprint of
    // a mip level (twice the texels a pixel covers, kept twice over) when drawn smaller.
    const float margin =
        reading == TexelReading::MipLevels ? 4.0f * texelsPerPixel(*sprite, area) : 1.0f;
    const float toX = area.width / static_cast<float>(sprite->pixelWidth);
    const float toY = area.height / static_cast<float>(sprite->pixelHeight);
    // Whole pixels inside, so that the rim's strips and the middle share no pixel.
    const float left = std::ceil(area.x + (static_cast<float>(core.left) + margin) * toX);
    const float bottom = std::ceil(area.y + (static_cast<float>(core.bottom) + margin) * toY);
    const float right = std::floor(area.x + (static_cast<float>(core.right) - margin) * toX);
    const float top = std::floor(area.y + (static_cast<float>(core.top) - margin) * toY);
    if (right - left < 2 || top - bottom < 2) return false;
    const Rectangle middle{left, bottom, right - left, top - bottom};
    // The rows' colours run evenly between the centres of the core's first and last rows.
    const float firstRow = static_cast<float>(core.bottom) + 0.5f;
    const float rows = std::max(static_cast<float>(core.top - core.bottom - 1), 1.0f);
    const auto rowColor = [&](float y) {
        const Color plain =
            Color::lerp(core.bottomColor, core.topColor, ((y - area.y) / toY - firstRow) / rows);
        return Color{plain.r * color.r, plain.g * color.g, plain.b * color.b, plain.a * color.a};
    };
    const Color low = rowColor(bottom), high = rowColor(top);
    // A see-through middle (a frame's) is left out.
    if (PackedColor::of(low).rgba[3] > 0 || PackedColor::of(high).rgba[3] > 0) {
        useBatch(white, element.clip);
        appendGradient(middle, low, high, vertices_);
    }
    useBatch(texture, element.clip, reading);
    appendRim(area, middle, color, vertices_);
    return true;
}

void InterfaceDrawer::collectFigure(const VisibleElement& element) {
    // Parts listed one after another under the same element are one figure, in one batch.
    const bool joinLast = !batches_.empty() && batches_.back().figure >= 0;
    const int figure = figures_.add(element, joinLast);
    if (joinLast && batches_.back().figure == figure) return;
    if (!batches_.empty()) batches_.back().count = vertices_.size() - batches_.back().first;
    batches_.push_back(
        {0, element.clip, TexelReading::FirstLevel, vertices_.size(), 0, figure, element.alpha});
    // The quad's corners, placed once the figure is drawn.
    vertices_.resize(vertices_.size() + 6);
}

void InterfaceDrawer::placeFigures(int width, int height, TextureCache& textures,
                                   MeshCache& meshes) {
    figures_.draw(width, height, meshes, textures);
    std::vector<InterfaceVertex> quad;
    for (Batch& batch : batches_) {
        if (batch.figure < 0) continue;
        const InterfaceFigures::Image& image = figures_.image(batch.figure);
        // A figure without an image gets an empty batch, which draw drops; its reserved vertices
        // stay in the buffer unused, so the first index of later batches still holds.
        if (!image.texture) {
            batch.count = 0;
            continue;
        }
        // Premultiplied: the canvas groups' alpha scales every channel.
        const float alpha = batch.figureAlpha;
        quad.clear();
        appendQuad(image.area, image.uv, {alpha, alpha, alpha, alpha}, quad);
        std::copy(quad.begin(), quad.end(), vertices_.begin() + static_cast<long>(batch.first));
        batch.texture = image.texture;
    }
}

void InterfaceDrawer::appendText(const Text& text, const VisibleElement& element, Color color) {
    // The element's own scale (canvas and node scales together) takes the font size, given in
    // canvas units, to pixels.
    const Rectangle local = element.rect->rect();
    // A rectangle 50 units high shown 100 pixels high gives 2, so font size 14 is laid out at 28
    // pixels. A rectangle without height falls back on the canvas's factor rather than divide by
    // zero.
    const float scale =
        local.height > 0 ? element.screenRect.height / local.height : element.canvas->scaleFactor();
    const TextBlock block =
        layoutText(font_, text.text(), static_cast<float>(text.fontSize()) * scale,
                   element.screenRect, text.alignment());
    useBatch(fontTexture(), element.clip);
    for (const PlacedGlyph& glyph : block.glyphs)
        appendQuad(glyph.area, glyph.uv, color, vertices_);
}

void InterfaceDrawer::collect(const VisibleElement& element, TextureCache& textures, int width,
                              int height) {
    const SceneObject& object = *element.object;
    const Mask* mask = object.getComponent<Mask>();
    if (mask && !mask->showMaskGraphic()) return;
    for (const Graphic* graphic : object.getComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        Color color = graphic->color();
        color.a *= element.alpha;
        if (color.a <= 0.0f) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const unsigned texture = textures.sprite(image->sprite());
            if (coversScreen(*image, element, texture, textures.white(), PackedColor::of(color),
                             width, height)) {
                coverWith(PackedColor::of(color));
                continue;
            }
            const TexelReading reading = readingOf(image->sprite(), element.screenRect);
            if (appendCored(*image, element, color, texture, textures.white(), reading)) continue;
            useBatch(texture, element.clip, reading);
            appendImage(*image, element.screenRect, color, vertices_);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            appendText(*text, element, color);
        }
    }
}

void InterfaceDrawer::draw(const std::vector<VisibleElement>& elements, int width, int height,
                           TextureCache& textures, MeshCache& meshes) {
    vertices_.clear();
    batches_.clear();
    figures_.clear();
    cover_.reset();
    for (const VisibleElement& element : elements) {
        if (element.figure) {
            collectFigure(element);
        } else {
            collect(element, textures, width, height);
        }
    }
    if (!batches_.empty()) batches_.back().count = vertices_.size() - batches_.back().first;
    placeFigures(width, height, textures, meshes);
    std::erase_if(batches_, [](const Batch& batch) { return batch.count == 0; });
    if (cover_) {
        const uint8_t* rgba = cover_->rgba;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (batches_.empty()) return;

    if (fontGeneration_ != font_.generation()) uploadFontChanges();
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(vertices_.size() * sizeof(InterfaceVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Screen pixels, origin bottom left, onto the whole framebuffer.
    const Matrix4 toScreen =
        Matrix4::orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    shader_.use(toScreen);
    bool flatInUse = false;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    bool previousFigure = false;
    for (const Batch& batch : batches_) {
        if (batch.clip) {
            const Rectangle& clip = *batch.clip;
            glEnable(GL_SCISSOR_TEST);
            const auto x = static_cast<GLint>(std::floor(clip.x));
            const auto y = static_cast<GLint>(std::floor(clip.y));
            glScissor(x, y, static_cast<GLsizei>(std::ceil(clip.x + clip.width)) - x,
                      static_cast<GLsizei>(std::ceil(clip.y + clip.height)) - y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (batch.figure >= 0) {
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else if (previousFigure) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        previousFigure = batch.figure >= 0;
        // Plain parts (the white texture) are drawn without reading a texture, when that program
        // builds.
        const InterfaceFlatShader* flat =
            batch.figure < 0 && batch.texture == textures.white() ? flat_.get() : nullptr;
        if ((flat != nullptr) != flatInUse) {
            flatInUse = flat != nullptr;
            flatInUse ? flat->use(toScreen) : shader_.use(toScreen);
        }
        if (!flatInUse) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glBindSampler(0, samplerFor(batch.reading));
            // The font is one channel of coverage, read as white with that alpha.
            shader_.setCoverage(batch.texture == fontTexture_);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first),
                     static_cast<GLsizei>(batch.count));
    }
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
