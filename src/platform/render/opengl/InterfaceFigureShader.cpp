/*
 * Shades a figure's surfaces with one key light and an ambient term, and writes premultiplied
 * colour. The program is built and its uniforms looked up once; after that, use makes it current
 * and setSurface fills in the values for each surface, so use has to come first.
 */
#include "platform/render/opengl/InterfaceFigureShader.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <string>

#include "platform/render/opengl/MeshVertexInputs.h"

namespace platform {

namespace {

// The a_ inputs are not declared here: the constructor puts kMeshVertexInputs in front of this
// text.
const char* const kVertex = R"(
uniform mat4 u_transform;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_transform * vec4(a_position, 1.0);
}
)";

// The key light comes from the upper left, in front of the figure (towards the viewer is -z);
// a slightly wrapped diffuse keeps the side turned away from it from going flat.
const char* const kFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform float u_lit;
uniform float u_opaque;
out vec4 fragColor;
void main() {
    vec4 base = u_color * v_color * texture(u_texture, v_uv);
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    const vec3 towardsKey = vec3(-0.40, 0.58, -0.71);
    float key = clamp((dot(normal, towardsKey) + 0.25) / 1.25, 0.0, 1.0);
    float ambient = 0.42 + 0.08 * normal.y;
    vec3 color = mix(base.rgb, base.rgb * (ambient + 0.68 * key), u_lit);
    float alpha = mix(base.a, 1.0, u_opaque);
    fragColor = vec4(color * alpha, alpha);
}
)";

}  // namespace

InterfaceFigureShader::InterfaceFigureShader()
    : program_("interface figure", std::string(kMeshVertexInputs) + kVertex, kFragment) {
    transform_ = program_.location("u_transform");
    normalMatrix_ = program_.location("u_normalMatrix");
    color_ = program_.location("u_color");
    texture_ = program_.location("u_texture");
    lit_ = program_.location("u_lit");
    opaque_ = program_.location("u_opaque");
}

void InterfaceFigureShader::use() const {
    program_.use();
    // A uniform is written to the current program, so this follows program_.use(). The surface's
    // texture is read from unit 0, which is left active for the caller to bind to.
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
}

void InterfaceFigureShader::setSurface(const Matrix4& toClip, const Matrix4& toPixels, Color color,
                                       bool lit, bool opaque) const {
    glUniformMatrix4fv(transform_, 1, GL_FALSE, toClip.data());
    float normals[9];
    // Normals follow toPixels rather than toClip, so the light's fixed direction is met before any
    // projection distorts them.
    normalMatrixOf(toPixels, normals);
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, normals);
    glUniform4f(color_, color.r, color.g, color.b, color.a);
    // At 1 the shading applies in full: a normal at right angles to the key light still gets (0 +
    // 0.25) / 1.25 = 0.2 of it. At 0 the base colour passes unshaded.
    glUniform1f(lit_, lit ? 1.0f : 0.0f);
    // At 1 the alpha is forced to 1, whatever the texture and colours hold.
    glUniform1f(opaque_, opaque ? 1.0f : 0.0f);
}

}  // namespace platform
