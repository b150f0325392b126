#include "platform/render/opengl/ShaderProgram.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/opengl/DriverAllocations.h"
namespace platform {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zero character, so that an empty log still reads as an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

std::vector<std::string>& builtNames() {
    static std::vector<std::string> names;
    return names;
}

// Returns 0 on failure, with the stage and the compiler's log in error; on success error is left
// alone.
GLuint compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::string ShaderProgram::prelude() {
    if (gl::isDesktop()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
           "precision highp sampler2DShadow;\n";
}

ShaderProgram::ShaderProgram(const std::string& name, const std::string& vertexBody,
                             const std::string& fragmentBody) {
    const DriverAllocations driverAllocations;
    const std::string prefix = prelude();
    std::string failure;
    const GLuint vertex = compile(GL_VERTEX_SHADER, prefix + vertexBody, failure);
    const GLuint fragment =
        vertex ? compile(GL_FRAGMENT_SHADER, prefix + fragmentBody, failure) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        error_ = name + " " + failure;
        return;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    // Lets the driver free what its compiler keeps between compiles (Mesa keeps its GLSL
    // built-in functions, some megabytes); programs are built seldom, a few at a scene's start
    // and one on a look's first draw, and the next compile sets the compiler up again.
    glReleaseShaderCompiler();
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error_ = name + " link: " + infoLog(program, true);
        glDeleteProgram(program);
        return;
    }
    program_ = program;
    builtNames().push_back(name);
    // Each program holds its generated code in the driver (about a megabyte on a software
    // renderer), so the log says which a run builds and when.
    log("OpenGL program built (" + std::to_string(builtNames().size()) + " so far): " + name);
}

const std::vector<std::string>& ShaderProgram::built() {
    return builtNames();
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

int ShaderProgram::location(const char* uniform) const {
    return program_ ? glGetUniformLocation(program_, uniform) : -1;
}

}  // namespace platform
