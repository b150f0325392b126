/*
 * Keeps one framebuffer with its colour and depth attachments, and rebuilds all three together
 * when a requested size no longer fits.
 */
#include "platform/render/opengl/InterfaceFigureImage.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>

#include "platform/render/opengl/FramebufferParts.h"

namespace platform {

namespace {

// Images grow by whole steps of this many pixels.
constexpr int kStep = 64;

// Never shrinks: with 64 held, a need of 65 gives 128, and a later need of 10 keeps 128.
int grown(int have, int need) {
    return have >= need ? have : std::max(have, (need + kStep - 1) / kStep * kStep);
}

}  // namespace

InterfaceFigureImage::~InterfaceFigureImage() {
    release();
}

void InterfaceFigureImage::release() {
    releaseFramebuffer(framebuffer_, color_, depth_);
    width_ = height_ = 0;
}

void InterfaceFigureImage::bind(int width, int height) {
    const int newWidth = grown(width_, width), newHeight = grown(height_, height);
    // Both new sizes are taken before release zeroes the old ones, so 128 x 64 asked for 100 x 70
    // becomes 128 x 128.
    if (framebuffer_ && (newWidth != width_ || newHeight != height_)) release();
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        color_ = attachColorTexture(newWidth, newHeight, ColorLayout::RedGreenBlueAlpha);
        depth_ = attachDepthBuffer(newWidth, newHeight);
        width_ = newWidth;
        height_ = newHeight;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace platform
