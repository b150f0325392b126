// The sun's shadow map: a depth texture seen from the directional light through an orthographic
// view that covers the first part of the main camera's view (the shadow distance), so that the
// texels are spent where the player looks. The view is a sphere around that part of the frustum,
// which keeps its size while the camera turns, and it moves in whole texels, so that shadow edges
// do not crawl as the camera moves.
#pragma once

#include <vector>

#include "platform/core/math/Matrix4.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/FrustumCulling.h"
#include "platform/render/opengl/MeshCache.h"
#include "platform/render/opengl/ShaderProgram.h"

namespace platform {

class ShadowMap {
  public:
    // size: texels along each side.
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool valid() const { return program_.valid() && framebuffer_ != 0; }
    const std::string& error() const { return program_.error(); }
    int size() const { return size_; }

    // Aims the light's view: direction is where the light shines; distance in world units.
    void fit(const Camera& camera, Vector3 direction, float distance);
    // Draws the shadow casters among the items that the camera's culling mask keeps (the parts of
    // them inside the light's view).
    // Casters at the level of detail a camera at `eye` draws.
    void draw(const std::vector<RenderItem>& items, unsigned cullingMask, Vector3 eye,
              MeshCache& meshes);

    // World space to shadow-texture space: x and y in [0, 1] across the map, z the depth.
    Matrix4 textureMatrix() const;
    unsigned texture() const { return depthTexture_; }
    // Draw calls of the last draw.
    int drawCalls() const { return drawCalls_; }
    // The world size of one texel, for the surface offset that keeps surfaces from shadowing
    // themselves.
    float texelSize() const { return texelSize_; }

  private:
    int size_;
    ShaderProgram program_;
    int modelViewProjection_ = -1;
    unsigned framebuffer_ = 0;
    unsigned depthTexture_ = 0;
    Matrix4 lightViewProjection_;
    std::vector<IndexRange> ranges_;
    int drawCalls_ = 0;  // the parts of the caster being drawn that fall in the map
    float texelSize_ = 0.1f;
};

}  // namespace platform
