#include "platform/render/opengl/InterfaceDrawer.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/SceneObject.h"
#include "platform/render/opengl/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

bool sameClip(const std::optional<Rectangle>& a, const std::optional<Rectangle>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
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
}

InterfaceDrawer::~InterfaceDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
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

void InterfaceDrawer::useBatch(unsigned texture, const std::optional<Rectangle>& clip) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.figure < 0 && last.texture == texture && sameClip(last.clip, clip)) return;
        last.count = vertices_.size() - last.first;
    }
    batches_.push_back({texture, clip, vertices_.size(), 0});
}

void InterfaceDrawer::collectFigure(const VisibleElement& element) {
    // Parts listed one after another under the same element are one figure, in one batch.
    const bool joinLast = !batches_.empty() && batches_.back().figure >= 0;
    const int figure = figures_.add(element, joinLast);
    if (joinLast && batches_.back().figure == figure) return;
    if (!batches_.empty()) batches_.back().count = vertices_.size() - batches_.back().first;
    batches_.push_back({0, element.clip, vertices_.size(), 0, figure, element.alpha});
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
    const float scale =
        local.height > 0 ? element.screenRect.height / local.height : element.canvas->scaleFactor();
    const TextBlock block =
        layoutText(font_, text.text(), static_cast<float>(text.fontSize()) * scale,
                   element.screenRect, text.alignment());
    useBatch(fontTexture(), element.clip);
    for (const PlacedGlyph& glyph : block.glyphs)
        appendQuad(glyph.area, glyph.uv, color, vertices_);
}

void InterfaceDrawer::collect(const VisibleElement& element, TextureCache& textures) {
    const SceneObject& object = *element.object;
    const Mask* mask = object.getComponent<Mask>();
    if (mask && !mask->showMaskGraphic()) return;
    for (const Graphic* graphic : object.getComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        Color color = graphic->color();
        color.a *= element.alpha;
        if (color.a <= 0.0f) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            useBatch(textures.sprite(image->sprite()), element.clip);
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
    for (const VisibleElement& element : elements) {
        if (element.figure) {
            collectFigure(element);
        } else {
            collect(element, textures);
        }
    }
    if (!batches_.empty()) batches_.back().count = vertices_.size() - batches_.back().first;
    placeFigures(width, height, textures, meshes);
    std::erase_if(batches_, [](const Batch& batch) { return batch.count == 0; });
    if (batches_.empty()) return;

    if (fontGeneration_ != font_.generation()) {
        glBindTexture(GL_TEXTURE_2D, fontTexture());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kWidth, FontAtlas::kHeight, 0, GL_RED,
                     GL_UNSIGNED_BYTE, font_.pixels().data());
        fontGeneration_ = font_.generation();
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(vertices_.size() * sizeof(InterfaceVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Screen pixels, origin bottom left, onto the whole framebuffer.
    shader_.use(
        Matrix4::orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1));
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
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // The font is one channel of coverage, read as white with that alpha.
        shader_.setCoverage(batch.texture == fontTexture_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first),
                     static_cast<GLsizei>(batch.count));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
