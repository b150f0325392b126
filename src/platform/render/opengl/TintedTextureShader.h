// The shader of the flat things: particles and the interface. Positions (two or three
// components; a missing z reads as 0) go through one transform, and each fragment is the vertex
// colour times the texture. Also the vertex-attribute and colour-packing helpers the vertex
// buffers share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/math/Matrix4.h"
#include "platform/render/Color.h"
#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

// Attribute locations of every vertex layout.
enum VertexAttribute : unsigned { kPositionAttribute = 0, kUvAttribute = 1, kColorAttribute = 2 };

class TintedTextureShader {
  public:
    TintedTextureShader();
    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }
    // Makes the program current with this transform and the texture on unit 0, read as colours.
    void use(const Matrix4& transform) const;
    // While the program is current: whether the bound texture is one channel of coverage, to be
    // read as white with that alpha (text), or colours as they are.
    void setCoverage(bool coverage) const;

  private:
    ShaderProgram program_;
    int transform_ = -1, texture_ = -1, coverage_ = -1;
};

// Points an attribute of the bound vertex array at interleaved data in the bound buffer.
// Floats, or unsigned bytes read as fractions of 255 when normalized.
void describeAttribute(unsigned location, int components, bool bytes, size_t stride, size_t offset);

// A colour as four bytes, 0..255, for vertex data.
struct PackedColor {
    uint8_t rgba[4];
    static PackedColor of(Color color);
};

}  // namespace platform
