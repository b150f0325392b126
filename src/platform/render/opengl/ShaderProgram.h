// An OpenGL shader program built from a vertex and a fragment source body. The version line is
// chosen when the program is built: "#version 330 core" on desktop OpenGL, "#version 300 es" with
// high default precisions on OpenGL ES 3.0 and WebGL 2, so one body of GLSL serves every target.
// Bodies therefore keep to the common subset: in/out, layout locations on attributes, texture(),
// one fragment output, no fixed-function state.
#pragma once

#include <string>
#include <vector>

namespace platform {

class ShaderProgram {
  public:
    // Compiles and links; on failure the program is not valid and error() tells why.
    ShaderProgram(const std::string& name, const std::string& vertexBody,
                  const std::string& fragmentBody);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    void use() const;
    // The location of a uniform; -1 when the program has none of that name (setting -1 is a
    // no-op in OpenGL, so optional uniforms need no checks).
    int location(const char* uniform) const;

    // The lines every source starts with on the current context.
    static std::string prelude();
    // The names of the programs built so far in this process, in order (diagnostics).
    static const std::vector<std::string>& built();

  private:
    unsigned program_ = 0;
    std::string error_;
};

}  // namespace platform
