// Draws the mesh renderers a camera sees, one draw call each (or none, or one for each run of the
// parts of a large mesh that may show; see FrustumCulling): the material's colour and texture
// times the vertex colours, lit by the sun (diffuse, with its shadow map) and the ambient light,
// with the scene's fog. Opaque surfaces go first, grouped by shader variant (those lit at their
// vertices before the costlier ones lit at their fragments) and nearest first within a group (so
// that hidden fragments are skipped by the depth test); blended ones go after the sky, from the
// farthest to the nearest.
#pragma once

#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/FrustumCulling.h"
#include "platform/render/opengl/MeshCache.h"
#include "platform/render/opengl/MeshShader.h"
#include "platform/render/opengl/TextureCache.h"

namespace platform {

class ShadowMap;

// What every surface of one view shares.
struct SceneLighting {
    Vector3 towardsSun{0, 1, 0};      // unit vector from surfaces to the sun
    Color sunColor = Color::black();  // colour times intensity; black with no sun
    Color ambient;
    const ShadowMap* shadows = nullptr;  // null: no shadows
    float shadowStrength = 0;
    bool softShadows = false;
    FogSettings fog;
    float time = 0;  // seconds, for moving water
};

class MeshDrawer {
  public:
    // Sorts the items the view's camera sees into opaque and blended ones.
    void begin(const RenderView& view, const std::vector<RenderItem>& items,
               const SceneLighting& lighting);
    void drawOpaque(MeshCache& meshes, TextureCache& textures);
    void drawBlended(MeshCache& meshes, TextureCache& textures);
    // Draw calls since begin().
    int drawCalls() const { return drawCalls_; }

  private:
    struct Entry {
        const RenderItem* item;
        MeshShaderFeatures features;
        float distance;  // squared, from the camera
    };
    MeshShaderFeatures featuresOf(const Material& material) const;
    void drawItem(const Entry& entry, MeshCache& meshes, TextureCache& textures);
    void setViewUniforms(MeshShader& shader);

    MeshShaders shaders_;
    const MeshShader* current_ = nullptr;  // the program in use during a draw
    const RenderView* view_ = nullptr;
    Matrix4 viewProjection_;
    SceneLighting lighting_;
    long long viewSerial_ = 0;
    std::vector<Entry> opaque_;
    std::vector<Entry> blended_;
    int drawCalls_ = 0;
    std::vector<IndexRange> ranges_;  // the parts of the item being drawn that may show
};

}  // namespace platform
