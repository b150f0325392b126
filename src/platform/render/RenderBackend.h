// The interface between the renderer and whatever draws: once a frame the renderer hands over a
// description of everything there is to see (the screen's size, the views, the meshes, the
// lights, the particle emitters, the interface's elements and the clock), and the backend draws
// it (or, the none backend, nothing) without reaching back into the engine, so that a frame can
// as well be put together by hand. The pointers in a frame are valid only during the drawFrame
// call.
#pragma once

#include <vector>

#include "platform/core/math/Matrix4.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/VisibleElements.h"

namespace platform {

class ParticleEmitter;

struct RenderView {
    const Camera* camera = nullptr;
    Matrix4 worldToCamera;
    Matrix4 projection;
    ViewportRect pixelRect;
};

struct RenderItem {
    const MeshRenderer* renderer = nullptr;
    Matrix4 localToWorld;
    int layer = 0;
};

struct RenderLight {
    const Light* light = nullptr;
    Vector3 position;
    Vector3 direction;  // the node's forward axis
};

struct RenderFrame {
    // The screen in pixels.
    int width = 0;
    int height = 0;
    std::vector<RenderView> views;  // enabled cameras on active objects, lowest depth first
    // The camera whose view the sun's shadows cover: the main camera, or else the last view's.
    const Camera* mainCamera = nullptr;
    std::vector<RenderItem> items;  // visible mesh renderers, in the order they were made
    std::vector<RenderLight> lights;
    MaterialHandle skybox;
    Color ambientLight;
    float ambientIntensity = 1.0f;
    FogSettings fog;
    // Emitters whose live particles may show, in the order they were made.
    std::vector<const ParticleEmitter*> emitters;
    // The interface's visible elements, back to front.
    std::vector<VisibleElement> interface;
    // Seconds of the game clock (scaled time), for surfaces that move with it (water).
    float time = 0;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // False for a backend that draws nothing: the renderer then does not build frames.
    virtual bool draws() const = 0;
    virtual void drawFrame(const RenderFrame& frame) = 0;
};

}  // namespace platform
