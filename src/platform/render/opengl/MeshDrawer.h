// Draws the mesh renderers a camera sees, one draw call each (or none, or one for each run of the
// parts of a large mesh that may show; see FrustumCulling): the material's colour and texture
// times the vertex colours, lit by the sun (diffuse, with its shadow map) and the ambient light,
// with the scene's fog. Opaque surfaces go first, grouped by shader variant (those lit at their
// vertices before the costlier ones lit at their fragments) and nearest first within a group (so
// that hidden fragments are skipped by the depth test); blended ones go after the sky, from the
// farthest to the nearest. A small unlit textured mesh (the aim arrow) is drawn by the program
// the particles and the interface share: a program of its own costs a software renderer about a
// MiB, and such a mesh needs no more than the texture times its colour.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/opengl/FrustumCulling.h"
#include "platform/render/opengl/MeshCache.h"
#include "platform/render/opengl/MeshShader.h"
#include "platform/render/opengl/TextureCache.h"
#include "platform/render/opengl/TintedTextureShader.h"
#include "platform/render/opengl/TintedVertices.h"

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
    // The program of the small unlit textured meshes; shared with the particles and the
    // interface, it outlives the drawer.
    explicit MeshDrawer(const TintedTextureShader& flat);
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
    // Draws a small unlit textured mesh (the aim arrow) with the tinted-texture program, whose
    // build costs nothing more; false, drawing nothing, for a mesh it cannot draw as the mesh
    // shader would (too large to stream, its arrays freed, or far enough in the fog to show it).
    bool drawFlat(const RenderItem& item, TextureCache& textures);
    // The most vertices a mesh streamed to the tinted-texture program may have.
    static constexpr size_t kFlatVertices = 64;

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
    const TintedTextureShader& flat_;
    std::unique_ptr<TintedVertexArray> flatMeshes_;  // made when first needed
    std::vector<TintedVertex> flatVertices_;
};

}  // namespace platform
