// The shader of the interface's plain parts (images with no sprite): each fragment is the vertex
// colour, with no texture read. It draws exactly what the tinted-texture shader draws with its
// white texture, but a software rasteriser shades a plain colour several times faster, which
// counts for the large dimming panels that lie over the whole screen behind a window.
#pragma once

#include <string>

#include "platform/core/math/Matrix4.h"
#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

class InterfaceFlatShader {
  public:
    InterfaceFlatShader();
    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }
    // Makes the program current with this transform (the interface's vertex layout, see
    // TintedTextureShader's attribute locations).
    void use(const Matrix4& transform) const;

  private:
    ShaderProgram program_;
    int transform_ = -1;
};

}  // namespace platform
