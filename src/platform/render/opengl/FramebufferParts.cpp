/*
 * Creates the colour and depth storage of a framebuffer and deletes it again. Both attach
 * functions work on whichever framebuffer is bound to GL_FRAMEBUFFER, so the caller binds its own
 * first, and then owns the returned name until it passes it to releaseFramebuffer().
 */
#include "platform/render/opengl/FramebufferParts.h"

#include "platform/render/opengl/OpenGLApi.h"

namespace platform {

unsigned attachColorTexture(int width, int height, ColorLayout layout) {
    GLuint color = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    if (layout == ColorLayout::WindowSurface && gl::isDesktop()) {
        // An unsized internal format lets the driver store the texture in the layout of its
        // data, which here is the window surfaces' own.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, gl::kBgra, GL_UNSIGNED_BYTE,
                     nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    // The default minifying filter reads mipmaps, and with none allocated the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at one edge from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    return color;
}

unsigned attachDepthBuffer(int width, int height) {
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return depth;
}

void releaseFramebuffer(unsigned& framebuffer, unsigned& color, unsigned& depth) {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // The names are the caller's own variables, so zeroing them makes a second release do nothing.
    framebuffer = color = depth = 0;
}

}  // namespace platform
