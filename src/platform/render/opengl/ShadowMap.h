// The sun's shadow map: a depth texture seen from the directional light through an orthographic
// view that covers the first part of the main camera's view (the shadow distance), so that the
// texels are spent where the player looks. The view is a sphere around that part of the frustum,
// which keeps its size while the camera turns. The sphere is made a quarter wider than that part
// needs and held while the part stays inside it, so that a camera that follows the ball or turns
// about it moves the light's view only now and then, and shadow edges do not crawl.
//
// The casters that have not moved are drawn into a map of their own, kept while the light's
// view, the set of them and their places stay the same (a hole at rest, aiming: drawn once);
// every frame only the casters seen moving (the golfer, the ball, a flag) are drawn over a copy
// of it. A caster is still until it is first seen moving, and moving from then on while it stays
// in the frame.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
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
    // them inside the light's view). A caster drawn at levels of detail is drawn at the level seen
    // from the middle of the light's view, which stays put while the view is held.
    void draw(const std::vector<RenderItem>& items, unsigned cullingMask, MeshCache& meshes);

    // World space to shadow-texture space: x and y in [0, 1] across the map, z the depth.
    Matrix4 textureMatrix() const;
    unsigned texture() const { return current_; }
    // Draw calls of the last draw, and whether it drew the still casters again.
    int drawCalls() const { return drawCalls_; }
    bool redrewStillCasters() const { return redrewStill_; }
    // The world size of one texel, for the surface offset that keeps surfaces from shadowing
    // themselves.
    float texelSize() const { return texelSize_; }

  private:
    struct Placement {
        Matrix4 localToWorld;
        bool moves = false;
        long long serial = 0;  // the last draw that saw it
    };
    // The sphere the light's view covers, in world space, and the light's direction it was aimed
    // along.
    struct Cover {
        Vector3 centre;
        float radius = 0;
        Vector3 shine;
    };
    // Whether the held cover still serves a view part that needs `needed`: same light, the part
    // inside it, and the cover not so much larger that its texels are wasted.
    static bool serves(const Cover& held, const Cover& needed);
    void aim(const Cover& cover);
    // Splits the casters into still and moving ones.
    void sortCasters(const std::vector<RenderItem>& items, unsigned cullingMask);
    // What the still casters' map shows: the light's view and each still caster's place.
    uint64_t stillKey() const;
    void drawCasters(const std::vector<const RenderItem*>& casters, MeshCache& meshes);

    int size_;
    ShaderProgram program_;
    int modelViewProjection_ = -1;
    unsigned framebuffer_ = 0;
    unsigned depthTexture_ = 0;
    unsigned stillFramebuffer_ = 0;
    unsigned stillTexture_ = 0;
    unsigned current_ = 0;  // the texture the last draw left the shadows in
    std::optional<uint64_t> stillKey_;
    bool redrewStill_ = false;
    std::unordered_map<const MeshRenderer*, Placement> placements_;
    long long serial_ = 0;
    std::vector<const RenderItem*> still_, moving_;
    std::optional<Cover> cover_;
    Matrix4 lightViewProjection_;
    std::vector<IndexRange> ranges_;
    int drawCalls_ = 0;  // the parts of the caster being drawn that fall in the map
    float texelSize_ = 0.1f;
};

}  // namespace platform
