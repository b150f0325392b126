// The interface between the renderer and whatever draws: once a frame the renderer hands over a
// description of what there is to see, and the backend draws it (or, the none backend, nothing).
// The pointers in a frame are valid only during the drawFrame call.
#pragma once

#include <vector>

#include "platform/core/math/Matrix4.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace platform {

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
    std::vector<RenderView> views;  // enabled cameras on active objects, lowest depth first
    std::vector<RenderItem> items;  // visible mesh renderers, in the order they were made
    std::vector<RenderLight> lights;
    MaterialHandle skybox;
    Color ambientLight;
    float ambientIntensity = 1.0f;
    FogSettings fog;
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
