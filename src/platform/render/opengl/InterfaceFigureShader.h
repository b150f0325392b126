// The shader of interface figures: a mesh in the interface's pixel space, seen straight on
// (orthographic), lit by a fixed soft key light from the upper left in front and an ambient
// light, with no shadows and no fog. The surface is the material's colour times its texture and
// the vertex colours. The output is premultiplied by alpha, so that a figure's image can be
// filtered and laid over the interface without dark fringes; an opaque surface writes alpha 1.
#pragma once

#include <string>

#include "platform/core/math/Matrix4.h"
#include "platform/render/Color.h"
#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

class InterfaceFigureShader {
  public:
    InterfaceFigureShader();
    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }
    // Makes the program current, its texture on unit 0.
    void use() const;
    // One surface: `toClip` takes the mesh to clip space, `toPixels` to the interface's pixel
    // space (x right, y up, z away from the viewer), whose axes light the surface.
    void setSurface(const Matrix4& toClip, const Matrix4& toPixels, Color color, bool lit,
                    bool opaque) const;

  private:
    ShaderProgram program_;
    int transform_ = -1, normalMatrix_ = -1, color_ = -1, texture_ = -1, lit_ = -1, opaque_ = -1;
};

}  // namespace platform
