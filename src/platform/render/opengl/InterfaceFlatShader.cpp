/*
 * Builds the flat colour program and looks up its one uniform in the constructor, so that use()
 * only binds the program and loads the matrix.
 */
#include "platform/render/opengl/InterfaceFlatShader.h"

#include "platform/render/opengl/OpenGLApi.h"

namespace platform {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
uniform mat4 u_transform;
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = u_transform * vec4(a_position, 1.0);
}
)";

const char* const kFragment = R"(
in vec4 v_color;
out vec4 fragColor;
void main() {
    fragColor = v_color;
}
)";

}  // namespace

InterfaceFlatShader::InterfaceFlatShader() : program_("interface flat colour", kVertex, kFragment) {
    transform_ = program_.location("u_transform");
}

// The program must be current first, since glUniformMatrix4fv writes to whichever program is in
// use.
void InterfaceFlatShader::use(const Matrix4& transform) const {
    program_.use();
    glUniformMatrix4fv(transform_, 1, GL_FALSE, transform.data());
}

}  // namespace platform
