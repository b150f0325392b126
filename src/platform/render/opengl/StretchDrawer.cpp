/*
 * Fills the viewport from vertex numbers alone, so no vertex buffer exists. The caller binds the
 * target framebuffer first; the draw then sets its own viewport and tests, and filtering comes
 * from the texture's own parameters.
 */
#include "platform/render/opengl/StretchDrawer.h"

#include "platform/render/opengl/OpenGLApi.h"

namespace platform {

namespace {

// Corners (-1, -1), (3, -1) and (-1, 3): one triangle whose inside is the whole view, so that no
// seam between two triangles runs across it.
const char* const kVertex = R"(
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    v_uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const kFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_uv);
}
)";

}  // namespace

StretchDrawer::StretchDrawer() : program_("stretch", kVertex, kFragment) {
    // Stays empty, but a core profile refuses to draw with no vertex array bound.
    glGenVertexArrays(1, &vertexArray_);
    texture_ = program_.location("u_texture");
}

StretchDrawer::~StretchDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void StretchDrawer::draw(unsigned texture, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray_);
    // Vertex 1 lies at x = 3 with u = 2, so u reaches exactly 1 at the right edge, x = 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The depth mask also governs glClear: left off, a later depth clear would do nothing.
    glDepthMask(GL_TRUE);
}

}  // namespace platform
