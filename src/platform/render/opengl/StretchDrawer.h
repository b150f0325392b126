// Draws a texture stretched over the whole bound framebuffer with linear filtering, opaque: how
// the 3D world, drawn at a reduced size, reaches the frame under the interface. One triangle
// covers the framebuffer, and the fragment shader is a single texture read, which Mesa's software
// rasteriser runs on its fast path for plain copies (a blit of the same texture takes twice the
// processor time there).
#pragma once

#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

class StretchDrawer {
  public:
    StretchDrawer();
    ~StretchDrawer();
    StretchDrawer(const StretchDrawer&) = delete;
    StretchDrawer& operator=(const StretchDrawer&) = delete;

    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }

    // Covers the framebuffer's viewport of width x height pixels with the texture.
    void draw(unsigned texture, int width, int height);

  private:
    ShaderProgram program_;
    unsigned vertexArray_ = 0;
    int texture_ = -1;
};

}  // namespace platform
