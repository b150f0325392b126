// The OpenGL backend: draws each frame the renderer describes on the current OpenGL 3.3 core (or
// OpenGL ES 3.0) context, loaded through libepoxy. For every camera by depth: its clear (the sky
// material as a gradient, or its background colour), the mesh renderers it sees lit by the sun
// with a shadow map, then the particles; over all of them the interface. The frame is drawn into
// a framebuffer of its own and then copied to the window, so the last frame can be read back
// (screenshots, tests) at any time; when frames need not be kept, it is drawn on the window.
//
// On software renderers (Mesa's llvmpipe and softpipe), where every fragment costs processor
// time, the 3D world is drawn into a smaller framebuffer (at most kSoftwareWorldPixels) and
// stretched with linear filtering onto the frame, under the interface, which keeps the full
// resolution and stays sharp. Anisotropic filtering stays off there, since it stalls them for
// seconds, the shadow map is smaller and soft shadows take one filtered look-up instead of five.
// A sun whose shadow strength is 0 casts none, and costs nothing for them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/FrameTarget.h"

namespace platform {

class FrameDrawers;
struct SceneLighting;

struct OpenGLRenderSettings {
    // Copy each frame to the context's window; off when nobody looks (offscreen rendering).
    bool presentToWindow = true;
    // Texels along each side of the shadow map; 0 picks 2048, or 640 on a software renderer
    // (where filling the map costs processor time by the texel; the map is filled seldom, as it
    // covers a quarter more than the view needs, and 640 keeps its texels as fine as 512 were).
    int shadowMapSize = 0;
    // How far from the main camera shadows reach, in world units.
    float shadowDistance = 80.0f;
    // The share of the screen's width and height that the 3D world is drawn at, in (0, 1];
    // 0 picks it: 1 on a graphics card, and on a software renderer the most that keeps the world
    // within kSoftwareWorldPixels.
    float worldScale = 0;
    // Keep every frame readable (lastFrame, screenshots) in the backend's own framebuffer. When
    // off, frames are put together on the window itself (a world at a reduced size stretched onto
    // it, a full-size one drawn straight onto it when the window has its own depth buffer), which
    // saves copying every pixel of them once more; frames are then not kept.
    bool keepFrames = true;
};

// Draw calls of the last frame, by pass.
struct DrawCallCounts {
    int shadows = 0;
    int meshes = 0;  // every camera's
    int particles = 0;
    int interface = 0;
};

// Wall seconds that each drawing pass of the last frame took to finish, with pass timing on.
struct DrawingPassTimes {
    double shadows = 0;    // the sun's shadow map
    double surfaces = 0;   // clears, meshes and the sky of every camera
    double particles = 0;  // every camera's particles
    double upscale = 0;    // the world stretched onto the frame
    double interface = 0;
    double present = 0;  // the copy to the window
};

// What the backend found out about the context.
struct OpenGLRendererInfo {
    std::string renderer;  // GL_RENDERER
    std::string version;   // GL_VERSION
    bool software = false;
    float anisotropy = 1.0f;  // the filtering level used; 1 is off
    int shadowMapSize = 0;
    float worldScale = 0;      // as set; 0 picks it by the screen's size (worldScaleFor)
    bool windowDepth = false;  // the window's framebuffer has a depth buffer of its own
};

class OpenGLRenderBackend : public RenderBackend {
  public:
    // Pixels of the 3D world that a software renderer draws at most when it picks the scale:
    // a quarter of 1280 x 720 (the world at half the width and height of a 720p window).
    static constexpr int kSoftwareWorldPixels = 640 * 360;

    // Needs a current context. Null, with the reason in *error, when a shader does not build.
    static std::unique_ptr<OpenGLRenderBackend> create(const OpenGLRenderSettings& settings,
                                                       std::string* error);
    ~OpenGLRenderBackend() override;

    const char* name() const override { return "opengl"; }
    bool draws() const override { return true; }
    void drawFrame(const RenderFrame& frame) override;

    const OpenGLRendererInfo& info() const { return info_; }
    long long framesDrawn() const { return framesDrawn_; }
    // The share of the screen's width and height the world is drawn at on a screen of that size,
    // and the size in pixels that it gives.
    float worldScaleFor(int width, int height) const;
    struct Size {
        int width, height;
    };
    Size worldSizeFor(int width, int height) const;

    // With pass timing on, every pass waits for the renderer to finish it (glFinish) and its
    // time is kept: the frame gets slower, so this is for measuring only.
    void setPassTiming(bool on) { passTiming_ = on; }
    const DrawingPassTimes& lastPassTimes() const { return passTimes_; }
    const DrawCallCounts& lastDrawCalls() const { return drawCalls_; }
    // The names of the shader programs built since the backend started, in order: what a screen
    // has drawn with (programs are built the first time a frame needs them).
    std::vector<std::string> programsBuilt() const;
    // Waits until everything drawn so far is finished (benchmarks; never in a frame).
    void finish() const;
    // The last drawn frame (empty before the first, or when frames are not kept), and the same
    // written as a PNG file: empty on success, otherwise the reason.
    FramePixels lastFrame() const;
    std::string saveLastFrame(const std::string& path) const;

  private:
    OpenGLRenderBackend(const OpenGLRenderSettings& settings, OpenGLRendererInfo info);
    // With pass timing on: waits for the pass just drawn and adds its time to the pass's entry.
    void endPass(double DrawingPassTimes::*pass);

    // Where a frame goes: its size, the world's, and whether the world is stretched onto it and
    // the frame put together on the window itself.
    struct FrameLayout {
        int width = 1, height = 1;
        Size world{1, 1};
        bool reduced = false;
        bool onWindow = false;
    };
    // The steps of a frame, in order.
    static const RenderLight* sunOf(const RenderFrame& frame);
    SceneLighting lightScene(const RenderFrame& frame);  // the sun, and its shadow map drawn
    FrameLayout layOut(const RenderFrame& frame) const;
    void clearWorld(const FrameLayout& layout);
    void drawView(const RenderFrame& frame, const RenderView& view, const SceneLighting& lighting,
                  const FrameLayout& layout);  // clear, meshes, sky, particles
    void stretchWorld(const FrameLayout& layout);
    void drawInterface(const RenderFrame& frame, const FrameLayout& layout);
    void finishFrame(const FrameLayout& layout);  // caches trimmed, the frame shown

    OpenGLRenderSettings settings_;
    OpenGLRendererInfo info_;
    size_t firstProgram_ = 0;  // programs built in the process before this backend
    std::unique_ptr<FrameDrawers> drawers_;
    FrameTarget target_;
    // The 3D world at a reduced size, when it is drawn smaller than the frame.
    FrameTarget world_;
    long long framesDrawn_ = 0;
    bool lastFrameKept_ = false;
    bool passTiming_ = false;
    DrawingPassTimes passTimes_;
    DrawCallCounts drawCalls_;
    double passStart_ = 0;
};

}  // namespace platform
