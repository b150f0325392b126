// The pieces every framebuffer of the renderer is built from: a colour texture sampled with
// linear filtering and no mipmaps, a depth buffer, and their release.
#pragma once

namespace platform {

// Pixel layouts of a colour texture.
enum class ColorLayout {
    RedGreenBlueAlpha,
    // The window surfaces' own layout where the API has it (desktop OpenGL): Mesa's software
    // rasteriser copies and filters it on a fast path of its own. RGBA on OpenGL ES.
    WindowSurface,
};

// A colour texture of that size, attached as colour 0 of the bound framebuffer.
unsigned attachColorTexture(int width, int height, ColorLayout layout);
// A depth buffer of that size, attached to the bound framebuffer. Nothing draws with a stencil, so
// none is allocated beside it.
unsigned attachDepthBuffer(int width, int height);
// Deletes what is not 0 and sets it to 0.
void releaseFramebuffer(unsigned& framebuffer, unsigned& color, unsigned& depth);

}  // namespace platform
