/*
 * Answers questions about the current OpenGL context by asking it on each call and caching
 * nothing, so a context must be current first. Browser builds settle the desktop question at
 * compile time and try WebGL's unmasked renderer name before GL_RENDERER.
 */
#include "platform/render/opengl/OpenGLApi.h"

#include <cstring>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace platform::gl {

namespace {

std::string glString(GLenum name) {
    // glGetString gives null on an error, which std::string must not be built from.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

#if defined(__EMSCRIPTEN__)
// The unmasked renderer of the current WebGL context, or an empty text (a length of 0).
// clang-format off
EM_JS(int, unmaskedRendererLength, (char* out, int capacity), {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    var info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL) || "") : "";
    if (out && capacity > 0) stringToUTF8(name, out, capacity);
    return lengthBytesUTF8(name);
});
// clang-format on
#endif

}  // namespace

bool isDesktop() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

bool hasExtension(const char* name) {
    // Stays 0 if the query fails, so the answer is then false.
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* listed =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (listed && std::strcmp(listed, name) == 0) return true;
    }
    return false;
}

std::string rendererName() {
#if defined(__EMSCRIPTEN__)
    char buffer[256] = {};
    // The length is the full name's, so one over 255 bytes is returned cut short.
    if (unmaskedRendererLength(buffer, sizeof buffer) > 0) return buffer;
#endif
    return glString(GL_RENDERER);
}

}  // namespace platform::gl
