// The OpenGL API as this build has it: libepoxy's loader for desktop OpenGL and OpenGL ES on the
// desktop, the OpenGL ES 3.0 headers in a browser (WebGL 2). Every drawing file includes this
// instead of either; the few queries that differ between them are here too.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace platform::gl {

// GL_BGRA: a pixel layout that only desktop OpenGL takes for texture data.
constexpr GLenum kBgra = 0x80E1;

// Whether the context is desktop OpenGL (rather than OpenGL ES or WebGL).
bool isDesktop();
// Whether the context lists the extension (through glGetStringi, which every context of
// OpenGL 3 or OpenGL ES 3 has).
bool hasExtension(const char* name);
// The name of the renderer: GL_RENDERER, or in a browser the graphics driver's own name where
// the browser tells it (GL_RENDERER there is a fixed mask such as "WebKit WebGL").
std::string rendererName();

}  // namespace platform::gl
