/*
 * Keeps one offscreen framebuffer and remakes it only when its size or its need for depth changes.
 * bind() must come first, since it creates the colour texture that bindColorOnly(), present() and
 * read() all work on. A second framebuffer may share that texture, so both are released together.
 * The OpenGL context must be current for these calls, and for the destructor once something has
 * been bound.
 */
#include "platform/render/opengl/FrameTarget.h"

#include "platform/render/opengl/OpenGLApi.h"

#include "platform/render/opengl/FramebufferParts.h"

namespace platform {

FrameTarget::~FrameTarget() {
    release();
}

void FrameTarget::release() {
    // This framebuffer refers to color_, so it goes whenever the texture does; bindColorOnly()
    // makes it again around the next one.
    if (colorOnlyFramebuffer_) glDeleteFramebuffers(1, &colorOnlyFramebuffer_);
    colorOnlyFramebuffer_ = 0;
    releaseFramebuffer(framebuffer_, color_, depth_);
    width_ = height_ = 0;
    hasDepth_ = false;
}

void FrameTarget::bind(int width, int height, bool depth) {
    if (framebuffer_ && (width != width_ || height != height_ || depth != hasDepth_)) release();
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        color_ = attachColorTexture(width, height, ColorLayout::WindowSurface);
        if (depth) depth_ = attachDepthBuffer(width, height);
        width_ = width;
        height_ = height;
        hasDepth_ = depth;
    }
    // Needed when the target is reused, as the block above then binds nothing.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void FrameTarget::bindColorOnly() {
    // Without a depth buffer the main framebuffer already holds colour alone.
    if (!hasDepth_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return;
    }
    if (!colorOnlyFramebuffer_) {
        glGenFramebuffers(1, &colorOnlyFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, colorOnlyFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, colorOnlyFramebuffer_);
}

void FrameTarget::present(int width, int height) const {
    if (!framebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool sameSize = width == width_ && height == height_;
    // Equal sizes copy texel for texel; 800x600 shown at 1000x750 is filtered linearly instead.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

FramePixels FrameTarget::read() const {
    FramePixels pixels;
    if (!framebuffer_) return pixels;
    pixels.width = width_;
    pixels.height = height_;
    pixels.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows are written without padding, matching the width * height * 4 bytes reserved above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace platform
