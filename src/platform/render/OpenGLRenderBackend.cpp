#include "platform/render/OpenGLRenderBackend.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/render/opengl/BuiltOnFirstUse.h"
#include "platform/render/opengl/DriverAllocations.h"
#include "platform/render/opengl/InterfaceDrawer.h"
#include "platform/render/opengl/MeshDrawer.h"
#include "platform/render/opengl/ParticleDrawer.h"
#include "platform/render/opengl/PngFile.h"
#include "platform/render/opengl/ShadowMap.h"
#include "platform/render/opengl/SkyDrawer.h"
#include "platform/render/opengl/StretchDrawer.h"

namespace platform {

// The drawers and caches that live as long as the backend (and the context). What only some
// screens draw (the sky, the shadow map, the world's stretch, the mesh shader's variants) is
// built when a frame first needs it; what every screen draws is built at the start, where a
// failure stops the renderer.
class FrameDrawers {
  public:
    FrameDrawers(float anisotropy, int shadowMapSize, bool software)
        : textures(anisotropy, !software),
          meshDrawer(tinted),
          shadows(shadowMapSize),
          particles(tinted),
          interface(tinted) {}

    // The first reason something could not be built; empty when everything works.
    std::string error() const {
        if (!tinted.valid()) return tinted.error();
        if (!interface.valid()) return "the interface font does not load";
        return "";
    }

    MeshCache meshes;
    TextureCache textures;
    BuiltOnFirstUse<SkyDrawer> sky;
    // One program for the particles, the interface and the small unlit meshes, which draw alike.
    TintedTextureShader tinted;
    MeshDrawer meshDrawer;
    BuiltOnFirstUse<ShadowMap> shadows;
    ParticleDrawer particles;
    BuiltOnFirstUse<StretchDrawer> stretch;
    InterfaceDrawer interface;
};

namespace {

// Not in the core headers: EXT_texture_filter_anisotropic's limit query.
constexpr GLenum kMaxTextureMaxAnisotropy = 0x84FF;
constexpr float kAnisotropyWanted = 8.0f;

// glGetString returns null on an error, and a std::string must not be built from null.
std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

OpenGLRendererInfo inspectContext(const OpenGLRenderSettings& settings) {
    OpenGLRendererInfo info;
    info.renderer = gl::rendererName();
    info.version = glString(GL_VERSION);
    // Mesa's and Chromium's processor-side rasterisers.
    info.software = info.renderer.find("llvmpipe") != std::string::npos ||
                    info.renderer.find("softpipe") != std::string::npos ||
                    info.renderer.find("SwiftShader") != std::string::npos;
    const bool anisotropic = gl::hasExtension("GL_EXT_texture_filter_anisotropic") ||
                             gl::hasExtension("GL_ARB_texture_filter_anisotropic");
    if (anisotropic && !info.software) {
        float limit = 1.0f;
        glGetFloatv(kMaxTextureMaxAnisotropy, &limit);
        info.anisotropy = std::clamp(limit, 1.0f, kAnisotropyWanted);
    }
    info.shadowMapSize =
        settings.shadowMapSize > 0 ? settings.shadowMapSize : (info.software ? 640 : 2048);
    info.worldScale = settings.worldScale;
    // The window's own depth buffer, if it has one: full-size frames can be drawn straight onto it.
    // Its size is asked only of a depth buffer that is there: WebGL refuses the question otherwise.
    GLint depthType = GL_NONE, depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
    if (depthType != GL_NONE) {
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    }
    info.windowDepth = depthBits > 0;
    return info;
}

// Alpha is left alone, and a factor above 1 may take the channels past 1.
Color scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// The steady clock never goes back, so a pass cannot get a negative time when the system clock is
// adjusted.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::unique_ptr<OpenGLRenderBackend> OpenGLRenderBackend::create(
    const OpenGLRenderSettings& settings, std::string* error) {
    // Declared before the backend so that it outlives it when a failed start destroys the backend
    // on return.
    const DriverAllocations driverAllocations;
    std::unique_ptr<OpenGLRenderBackend> backend(
        new OpenGLRenderBackend(settings, inspectContext(settings)));
    const std::string problem = backend->drawers_->error();
    if (!problem.empty()) {
        if (error) *error = "the OpenGL renderer cannot start: " + problem;
        return nullptr;
    }
    return backend;
}

OpenGLRenderBackend::OpenGLRenderBackend(const OpenGLRenderSettings& settings,
                                         OpenGLRendererInfo info)
    : settings_(settings),
      info_(std::move(info)),
      firstProgram_(ShaderProgram::built().size()),
      drawers_(
          std::make_unique<FrameDrawers>(info_.anisotropy, info_.shadowMapSize, info_.software)) {}

std::vector<std::string> OpenGLRenderBackend::programsBuilt() const {
    const std::vector<std::string>& all = ShaderProgram::built();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(firstProgram_, all.size())),
            all.end()};
}

OpenGLRenderBackend::~OpenGLRenderBackend() {
    const DriverAllocations driverAllocations;
    // Reset here rather than left to member destruction, which would run after driverAllocations
    // has gone.
    drawers_.reset();
}

// A scale from the settings wins, capped at 1. Otherwise only software renderers reduce the world,
// to about kSoftwareWorldPixels in area: a screen with four times that many pixels gets sqrt(1/4)
// = 0.5 on each side.
float OpenGLRenderBackend::worldScaleFor(int width, int height) const {
    if (settings_.worldScale > 0) return std::min(settings_.worldScale, 1.0f);
    if (!info_.software || width <= 0 || height <= 0) return 1.0f;
    const double pixels = static_cast<double>(width) * height;
    return static_cast<float>(std::min(1.0, std::sqrt(kSoftwareWorldPixels / pixels)));
}

OpenGLRenderBackend::Size OpenGLRenderBackend::worldSizeFor(int width, int height) const {
    const float scale = worldScaleFor(width, height);
    if (scale >= 1.0f) return {width, height};
    auto part = [scale](int pixels) {
        // At least one pixel, so a tiny window never asks for an empty target.
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
    };
    return {part(width), part(height)};
}

void OpenGLRenderBackend::finish() const {
    glFinish();
}

// OpenGL runs commands later than they are issued, so the pass is finished before the clock is
// read. Times add up over the views of a frame. With timing off this returns at once and does not
// stall the driver.
void OpenGLRenderBackend::endPass(double DrawingPassTimes::*pass) {
    if (!passTiming_) return;
    glFinish();
    const double now = secondsNow();
    passTimes_.*pass += now - passStart_;
    passStart_ = now;
}

void OpenGLRenderBackend::drawFrame(const RenderFrame& frame) {
    const DriverAllocations driverAllocations;
    passTimes_ = {};
    drawCalls_ = {};
    if (passTiming_) {
        glFinish();
        passStart_ = secondsNow();
    }
    const SceneLighting lighting = lightScene(frame);
    const FrameLayout layout = layOut(frame);
    clearWorld(layout);
    for (const RenderView& view : frame.views)
        drawView(frame, view, lighting, layout);
    stretchWorld(layout);
    drawInterface(frame, layout);
    finishFrame(layout);
}

const RenderLight* OpenGLRenderBackend::sunOf(const RenderFrame& frame) {
    for (const RenderLight& light : frame.lights) {
        if (light.light->type() == LightType::Directional) return &light;
    }
    return nullptr;
}

SceneLighting OpenGLRenderBackend::lightScene(const RenderFrame& frame) {
    SceneLighting lighting;
    lighting.ambient = scaled(frame.ambientLight, frame.ambientIntensity);
    lighting.fog = frame.fog;
    lighting.time = frame.time;
    const RenderLight* sun = sunOf(frame);
    if (!sun) return lighting;
    const Vector3 shine =
        sun->direction.sqrLength() > 0 ? sun->direction.normalized() : Vector3::down();
    lighting.towardsSun = -shine;
    lighting.sunColor = scaled(sun->light->color(), sun->light->intensity());
    const float strength = clamp01(sun->light->shadowStrength());
    const bool shadows = sun->light->shadows() != LightShadows::None && strength > 0.0f &&
                         sun->light->intensity() > 0.0f;
    if (!frame.mainCamera || !shadows) return lighting;
    ShadowMap* built = drawers_->shadows.get();
    if (!built) return lighting;
    ShadowMap& map = *built;
    const Camera& main = *frame.mainCamera;
    map.fit(main, shine, settings_.shadowDistance);
    map.draw(frame.items, main.cullingMask(), drawers_->meshes);
    drawCalls_.shadows = map.drawCalls();
    lighting.shadows = &map;
    lighting.shadowStrength = strength;
    // One filtered comparison already smooths an edge over two texels; four more a fragment cost
    // a software renderer a third of its frame.
    lighting.softShadows = sun->light->shadows() == LightShadows::Soft && !info_.software;
    endPass(&DrawingPassTimes::shadows);
    return lighting;
}

OpenGLRenderBackend::FrameLayout OpenGLRenderBackend::layOut(const RenderFrame& frame) const {
    FrameLayout layout;
    layout.width = std::max(frame.width, 1);
    layout.height = std::max(frame.height, 1);
    layout.world = frame.views.empty() ? Size{layout.width, layout.height}
                                       : worldSizeFor(layout.width, layout.height);
    layout.reduced = layout.world.width != layout.width || layout.world.height != layout.height;
    // Frames that need not be kept are put together on the window itself: a reduced world is
    // stretched onto it, and a full-size one drawn straight onto it when it has a depth buffer.
    const bool windowOnly = settings_.presentToWindow && !settings_.keepFrames;
    layout.onWindow = windowOnly && (layout.reduced || info_.windowDepth);
    return layout;
}

void OpenGLRenderBackend::clearWorld(const FrameLayout& layout) {
    // The world goes into its own smaller target when it is drawn at a reduced size. The frame's
    // own target needs no depth buffer under a reduced world; without one, Mesa's software
    // rasteriser stretches the world and draws the interface on its fast path.
    if (layout.reduced) {
        world_.bind(layout.world.width, layout.world.height, true);
    } else if (layout.onWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        target_.bind(layout.world.width, layout.world.height, true);
    }
    glViewport(0, 0, layout.world.width, layout.world.height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void OpenGLRenderBackend::drawView(const RenderFrame& frame, const RenderView& view,
                                   const SceneLighting& lighting, const FrameLayout& layout) {
    FrameDrawers& drawers = *drawers_;
    const float toWorldX =
        static_cast<float>(layout.world.width) / static_cast<float>(layout.width);
    const float toWorldY =
        static_cast<float>(layout.world.height) / static_cast<float>(layout.height);
    const ViewportRect& area = view.pixelRect;
    const auto x = static_cast<GLint>(std::lround(area.x * toWorldX));
    const auto y = static_cast<GLint>(std::lround(area.y * toWorldY));
    const auto w = static_cast<GLsizei>(std::lround((area.x + area.width) * toWorldX)) - x;
    const auto h = static_cast<GLsizei>(std::lround((area.y + area.height) * toWorldY)) - y;
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // Clears stay inside the camera's own part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const CameraClear clear = view.camera->clearMode();
    const Color background = view.camera->backgroundColor();
    glClearColor(background.r, background.g, background.b, 1);
    // The sky is drawn after the opaque surfaces, only where they left the far plane.
    const bool sky = clear == CameraClear::Skybox && frame.skybox;
    if (sky || clear == CameraClear::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (clear != CameraClear::Nothing) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    drawers.meshDrawer.begin(view, frame.items, lighting);
    drawers.meshDrawer.drawOpaque(drawers.meshes, drawers.textures);
    SkyDrawer* skyDrawer = sky ? drawers.sky.get() : nullptr;
    if (skyDrawer) {
        skyDrawer->draw(view, *frame.skybox, lighting.towardsSun,
                        sunOf(frame) ? lighting.sunColor : Color::black());
    }
    drawers.meshDrawer.drawBlended(drawers.meshes, drawers.textures);
    drawCalls_.meshes += drawers.meshDrawer.drawCalls();
    endPass(&DrawingPassTimes::surfaces);
    drawers.particles.draw(view, frame.emitters, drawers.textures);
    drawCalls_.particles += drawers.particles.drawCalls();
    endPass(&DrawingPassTimes::particles);
}

void OpenGLRenderBackend::stretchWorld(const FrameLayout& layout) {
    if (!layout.reduced) return;
    // Onto the backend's own target, or the window's back buffer when frames need not be kept.
    if (layout.onWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        target_.bind(layout.width, layout.height, false);
    }
    if (StretchDrawer* stretch = drawers_->stretch.get())
        stretch->draw(world_.colorTexture(), layout.width, layout.height);
    // A software renderer is handed the stretch on its own. Mesa's software rasteriser draws a
    // tile on its fast path only when everything binned to that tile can go there, which the
    // interface's tinted programs cannot: binned together, every tile under a part of the
    // interface stretched the world on the slow path too. A graphics card needs no such break.
    if (info_.software) glFlush();
    endPass(&DrawingPassTimes::upscale);
}

void OpenGLRenderBackend::drawInterface(const RenderFrame& frame, const FrameLayout& layout) {
    // Over a full-size world in the backend's target, without its depth buffer.
    if (!layout.reduced && !layout.onWindow) target_.bindColorOnly();
    glViewport(0, 0, layout.width, layout.height);
    drawers_->interface.draw(frame.interface, layout.width, layout.height, drawers_->textures,
                             drawers_->meshes);
    drawCalls_.interface = drawers_->interface.batchCount();
    endPass(&DrawingPassTimes::interface);
}

void OpenGLRenderBackend::finishFrame(const FrameLayout& layout) {
    drawers_->meshes.releaseUnused();
    drawers_->textures.releaseUnused();
    if (settings_.presentToWindow && !layout.onWindow) {
        target_.present(layout.width, layout.height);
        endPass(&DrawingPassTimes::present);
    }
    lastFrameKept_ = !layout.onWindow;
    ++framesDrawn_;
}

FramePixels OpenGLRenderBackend::lastFrame() const {
    const DriverAllocations driverAllocations;
    // Gives empty pixels before the first frame, and when the last one went straight to the
    // window, since target_ does not hold it then.
    return framesDrawn_ > 0 && lastFrameKept_ ? target_.read() : FramePixels{};
}

std::string OpenGLRenderBackend::saveLastFrame(const std::string& path) const {
    // Tells frames that were not kept apart from no frame at all, which goes on to writePng with
    // empty pixels.
    if (framesDrawn_ > 0 && !lastFrameKept_)
        return "the frames are drawn on the window and not kept";
    return writePng(path, lastFrame());
}

}  // namespace platform
