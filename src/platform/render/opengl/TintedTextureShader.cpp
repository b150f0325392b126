/*
 * Multiplies a vertex colour by a texel in one GLSL program. Uniform locations are looked up once
 * at construction; use() must precede setCoverage(), which writes to whichever program is current.
 * The two helpers lay out and pack vertex data for the same inputs.
 */
#include "platform/render/opengl/TintedTextureShader.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <cmath>

namespace platform {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_transform * vec4(a_position, 1.0);
}
)";

// At coverage 1, a red of 0.25 becomes the texel (1, 1, 1, 0.25), so the vertex colour keeps its
// hue and a quarter of its alpha.
const char* const kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_coverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    fragColor = v_color * mix(texel, vec4(1.0, 1.0, 1.0, texel.r), u_coverage);
}
)";

}  // namespace

TintedTextureShader::TintedTextureShader() : program_("tinted texture", kVertex, kFragment) {
    transform_ = program_.location("u_transform");
    texture_ = program_.location("u_texture");
    coverage_ = program_.location("u_coverage");
}

void TintedTextureShader::use(const Matrix4& transform) const {
    program_.use();
    glUniformMatrix4fv(transform_, 1, GL_FALSE, transform.data());
    glUniform1i(texture_, 0);
    // Uniforms persist in the program, so an earlier setCoverage(true) would otherwise carry over.
    glUniform1f(coverage_, 0.0f);
    glActiveTexture(GL_TEXTURE0);
}

void TintedTextureShader::setCoverage(bool coverage) const {
    glUniform1f(coverage_, coverage ? 1.0f : 0.0f);
}

void describeAttribute(unsigned location, int components, bool bytes, size_t stride,
                       size_t offset) {
    glEnableVertexAttribArray(location);
    // Captures the buffer bound to GL_ARRAY_BUFFER at this moment; offset counts bytes into it.
    glVertexAttribPointer(location, components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

PackedColor PackedColor::of(Color color) {
    auto byte = [](float channel) {
        // Rounds to nearest: 0.5 gives 127.5, stored as 128.
        return static_cast<uint8_t>(std::lround(clamp01(channel) * 255.0f));
    };
    return {{byte(color.r), byte(color.g), byte(color.b), byte(color.a)}};
}

}  // namespace platform
