// The OpenGL backend: draws each frame the renderer describes on the current OpenGL 3.3 core (or
// OpenGL ES 3.0) context, loaded through libepoxy. For every camera by depth: its clear (the sky
// material as a gradient, or its background colour), the mesh renderers it sees lit by the sun
// with a shadow map, then the particles; over all of them the interface. The frame is drawn into
// a framebuffer of its own and then copied to the window, so the last frame can be read back
// (screenshots, tests) at any time.
//
// On software renderers (Mesa's llvmpipe and softpipe) anisotropic filtering stays off, since it
// stalls them for seconds, the shadow map is smaller and soft shadows take one filtered look-up
// instead of five. A sun whose shadow strength is 0 casts none, and costs nothing for them.
#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/FrameTarget.h"

namespace platform {

class FrameDrawers;

struct OpenGLRenderSettings {
    // Copy each frame to the context's window; off when nobody looks (offscreen rendering).
    bool presentToWindow = true;
    // Texels along each side of the shadow map; 0 picks 2048, or 1024 on a software renderer.
    int shadowMapSize = 0;
    // How far from the main camera shadows reach, in world units.
    float shadowDistance = 80.0f;
};

// What the backend found out about the context.
struct OpenGLRendererInfo {
    std::string renderer;  // GL_RENDERER
    std::string version;   // GL_VERSION
    bool software = false;
    float anisotropy = 1.0f;  // the filtering level used; 1 is off
    int shadowMapSize = 0;
};

class OpenGLRenderBackend : public RenderBackend {
  public:
    // Needs a current context. Null, with the reason in *error, when a shader does not build.
    static std::unique_ptr<OpenGLRenderBackend> create(const OpenGLRenderSettings& settings,
                                                       std::string* error);
    ~OpenGLRenderBackend() override;

    const char* name() const override { return "opengl"; }
    bool draws() const override { return true; }
    void drawFrame(const RenderFrame& frame) override;

    const OpenGLRendererInfo& info() const { return info_; }
    long long framesDrawn() const { return framesDrawn_; }
    // The last drawn frame (empty before the first), and the same written as a PNG file:
    // empty on success, otherwise the reason.
    FramePixels lastFrame() const;
    std::string saveLastFrame(const std::string& path) const;

  private:
    OpenGLRenderBackend(const OpenGLRenderSettings& settings, OpenGLRendererInfo info);

    OpenGLRenderSettings settings_;
    OpenGLRendererInfo info_;
    std::unique_ptr<FrameDrawers> drawers_;
    FrameTarget target_;
    long long framesDrawn_ = 0;
};

}  // namespace platform
