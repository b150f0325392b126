/*
 * Turns a view's list of render items into OpenGL draw calls. begin() stores the view and its
 * lighting and sorts the visible items into two lists, which drawOpaque() and drawBlended() then
 * walk, passing each entry to drawItem(). That picks the parts in view and draws them with a
 * shader variant chosen from the material and lighting, or streams a small unlit textured mesh
 * through the shared program. begin() has to run first for each view, because both passes read the
 * matrix, lighting and lists it leaves behind.
 */
#include "platform/render/opengl/MeshDrawer.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/core/Node.h"
#include "platform/render/opengl/FrustumCulling.h"
#include "platform/render/opengl/MeshVertexInputs.h"
#include "platform/render/opengl/ShadowMap.h"
#include "platform/render/opengl/SurfaceStyle.h"

namespace platform {

namespace {

// The number becomes the FOG define of the mesh shader and also selects the case in fogAt(), so
// these values must agree with the #if branches in MeshShader.cpp; 0 means no fog.
int fogNumber(const FogSettings& fog) {
    if (!fog.enabled) return 0;
    switch (fog.mode) {
        case FogMode::Linear:
            return 1;
        case FogMode::Exponential:
            return 2;
        case FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

// The fog's share of a colour at a distance, as the mesh shader works it out.
float fogAt(const FogSettings& fog, float distance) {
    // Must stay in step with the GLSL fogAt(), since drawFlat() relies on it to match what the
    // mesh shader would show.
    switch (fogNumber(fog)) {
        case 1:
            // With start 10 and end 50, a distance of 20 gives 10 / 40 = 0.25. The floor of 0.001
            // avoids dividing by zero when start and end coincide.
            return clamp01((distance - fog.start) / std::max(fog.end - fog.start, 0.001f));
        case 2:
            return 1.0f - std::exp(-fog.density * distance);
        case 3: {
            const float density = fog.density * distance;
            // Squaring keeps near things clearer: density 0.02 at distance 25 gives 1 -
            // exp(-0.25), about 0.22, where the plain exponential gives about 0.39.
            return 1.0f - std::exp(-density * density);
        }
        default:
            return 0.0f;
    }
}

}  // namespace

MeshDrawer::MeshDrawer(const TintedTextureShader& flat) : flat_(flat) {}

// Works fog and tint out per vertex on the CPU and streams the result. Every refusal comes before
// the first OpenGL call, so on false the caller can go on with the mesh shader as if nothing had
// happened.
bool MeshDrawer::drawFlat(const RenderItem& item, TextureCache& textures) {
    const Mesh& mesh = *item.renderer->mesh();
    if (mesh.vertices.empty() || mesh.vertices.size() > kFlatVertices ||
        mesh.uvs.size() != mesh.vertices.size())
        return false;
    const Material& material = *item.renderer->material();
    const Color tint = material.color();
    // Colours count only when there is one for each vertex; otherwise the vertices are taken as
    // white, which leaves the tint unchanged.
    const bool colored = mesh.colors.size() == mesh.vertices.size();
    const Vector3 eye = view_->camera->node().position();
    const Color& fogColor = lighting_.fog.color;
    const float brightestFog = std::max({fogColor.r, fogColor.g, fogColor.b});
    flatVertices_.clear();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& local = mesh.vertices[i];
        // Fog needs the distance in world space, while the streamed position stays local because
        // the matrix given to the program already includes localToWorld.
        const float fog =
            fogAt(lighting_.fog, (item.localToWorld.multiplyPoint(local) - eye).length());
        const Color vertex = colored ? mesh.colors[i] : Color::white();
        // The program multiplies the texture by the vertex colour and has no fog of its own: the
        // fog's dimming goes into the colour, and its own colour, which it would add, must come to
        // less than a level.
        if (fog * brightestFog * tint.a * vertex.a * 255.0f >= 1.0f) return false;
        const float clear = 1.0f - fog;
        const PackedColor packed =
            PackedColor::of({tint.r * vertex.r * clear, tint.g * vertex.g * clear,
                             tint.b * vertex.b * clear, tint.a * vertex.a});
        flatVertices_.push_back({{local.x, local.y, local.z},
                                 {mesh.uvs[i].x, mesh.uvs[i].y},
                                 {packed.rgba[0], packed.rgba[1], packed.rgba[2], packed.rgba[3]}});
    }
    if (!flatMeshes_) flatMeshes_ = std::make_unique<TintedVertexArray>();
    flatMeshes_->upload(flatVertices_);
    TintedVertexArray::uploadIndices(mesh.indices);
    flat_.use(viewProjection_ * item.localToWorld);
    // Another program is now in use, so the next item drawn by a mesh shader must call use()
    // again, even if it has the same variant as the one before.
    current_ = nullptr;
    glBindTexture(GL_TEXTURE_2D, textures.texture(material.texture()));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT,
                   nullptr);
    ++drawCalls_;
    return true;
}

MeshShaderFeatures MeshDrawer::featuresOf(const Material& material) const {
    const SurfaceStyle style = SurfaceStyle::of(material);
    MeshShaderFeatures features;
    features.lit = style.lit;
    features.textured = material.texture() != nullptr;
    // The shader's water code sits inside its lit branch, so an unlit material does not ask for
    // it.
    features.water = style.lit && style.water;
    // The value selects a filter and is not a sample count: 1 reads the shadow map once, 2
    // averages five reads, the centre and four diagonal neighbours.
    if (style.lit && lighting_.shadows) features.shadowTaps = lighting_.softShadows ? 2 : 1;
    features.fog = fogNumber(lighting_.fog);
    features.doubleSided = style.doubleSided;
    return features;
}

void MeshDrawer::begin(const RenderView& view, const std::vector<RenderItem>& items,
                       const SceneLighting& lighting) {
    // The view is kept by pointer, and the entries below point into items, so both must stay alive
    // and unmoved until the view's last draw.
    view_ = &view;
    viewProjection_ = view.projection * view.worldToCamera;
    drawCalls_ = 0;
    lighting_ = lighting;
    // A new serial makes each shader's stored view number stale, so setViewUniforms() sends the
    // uniforms again on its first use in this view.
    ++viewSerial_;
    opaque_.clear();
    blended_.clear();
    const unsigned mask = view.camera->cullingMask();
    const Vector3 eye = view.camera->node().position();
    for (const RenderItem& item : items) {
        const Material* material = item.renderer->material().get();
        if (!layerInMask(mask, item.layer) || !material) continue;
        if (!item.renderer->drawnFrom(item.localToWorld, eye)) continue;
        // A thing drawn in tiles (the ground) has its tiles all at one node: the middle of each
        // tile's area is what puts them nearest first.
        const std::optional<DetailRange>& area = item.renderer->detailRange();
        const Vector3 place =
            item.localToWorld.multiplyPoint(area ? area->centre : Vector3::zero());
        // Squared distances sort in the same order as real ones and save a square root for each
        // item.
        const Entry entry{&item, featuresOf(*material), (place - eye).sqrLength()};
        (SurfaceStyle::of(*material).transparent ? blended_ : opaque_).push_back(entry);
    }
    // The surfaces lit at their vertices go first: the costlier fragments of those lit at their
    // fragments (the water, which reaches in under the shore) are then skipped wherever the ground
    // already covers them.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Entry& a, const Entry& b) {
        if (a.features.vertexLit() != b.features.vertexLit()) return a.features.vertexLit();
        if (a.features.key() != b.features.key()) return a.features.key() < b.features.key();
        return a.distance < b.distance;
    });
    // Blending depends on order, so distance alone decides here, without grouping by variant. The
    // stable sort keeps items at equal distance in their incoming order, so they do not swap
    // between frames.
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Entry& a, const Entry& b) { return a.distance > b.distance; });
}

void MeshDrawer::setViewUniforms(MeshShader& shader) {
    // Uniform values stay with their program, so switching back to a variant later in the same
    // view needs no second upload. The shader must already be in use, as glUniform calls write to
    // the current program.
    if (shader.view == viewSerial_) return;
    shader.view = viewSerial_;
    const MeshShader::Locations& at = shader.at();
    const RenderView& view = *view_;
    glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, viewProjection_.data());
    const SceneLighting& light = lighting_;
    glUniform3f(at.towardsSun, light.towardsSun.x, light.towardsSun.y, light.towardsSun.z);
    glUniform3f(at.sunColor, light.sunColor.r, light.sunColor.g, light.sunColor.b);
    glUniform3f(at.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
    const Vector3 eye = view.camera->node().position();
    glUniform3f(at.cameraPosition, eye.x, eye.y, eye.z);
    glUniform1f(at.time, light.time);
    // Texture units: 0 for the surface's texture, 1 for the shadow map, matching the bindings in
    // drawOpaque(). A uniform the variant lacks has location -1, which OpenGL ignores.
    glUniform1i(at.texture, 0);
    glUniform1i(at.shadowMap, 1);
    if (light.shadows) {
        const Matrix4 shadowMatrix = light.shadows->textureMatrix();
        glUniformMatrix4fv(at.shadowMatrix, 1, GL_FALSE, shadowMatrix.data());
        // A distance of one and a half shadow texels, by which the vertex shader moves the lookup
        // point along the normal.
        glUniform1f(at.shadowOffset, light.shadows->texelSize() * 1.5f);
        // One texel's step in texture coordinates, for example 1/1024 for a map of size 1024.
        glUniform1f(at.shadowTexel, 1.0f / static_cast<float>(light.shadows->size()));
        glUniform1f(at.shadowStrength, light.shadowStrength);
    }
    glUniform3f(at.fogColor, light.fog.color.r, light.fog.color.g, light.fog.color.b);
    glUniform3f(at.fogParameters, light.fog.density, light.fog.start, light.fog.end);
}

void MeshDrawer::drawOpaque(MeshCache& meshes, TextureCache& textures) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lighting_.shadows ? lighting_.shadows->texture() : 0);
    // Unit 0 must be active again before any item is drawn, because the later glBindTexture calls
    // for surface textures act on the active unit.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    current_ = nullptr;
    for (const Entry& entry : opaque_)
        drawItem(entry, meshes, textures);
    glBindVertexArray(0);
}

void MeshDrawer::drawBlended(MeshCache& meshes, TextureCache& textures) {
    if (blended_.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Blended surfaces are tested against the opaque depth but write none, so they do not hide one
    // another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    current_ = nullptr;
    for (const Entry& entry : blended_) {
        if (SurfaceStyle::of(*entry.item->renderer->material()).additive) {
            // Additive surfaces add their colour scaled by alpha and leave the target's own alpha
            // as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            // Alpha has its own factors so that an opaque target stays opaque: a source alpha of
            // 0.25 over 1 gives 0.25 + 0.75 = 1.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        drawItem(entry, meshes, textures);
    }
    // Depth writes must be back on before the next depth clear, which the mask would otherwise
    // block.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void MeshDrawer::drawItem(const Entry& entry, MeshCache& meshes, TextureCache& textures) {
    const RenderItem& item = *entry.item;
    const MeshCache::Buffers* buffers = meshes.buffers(item.renderer->mesh());
    if (!buffers) return;
    // The parts' boxes are in the mesh's own space, so the matrix has to run from there all the
    // way to clip space.
    visibleRanges(*buffers, viewProjection_ * item.localToWorld, ranges_);
    if (ranges_.empty()) return;
    const Material& material = *item.renderer->material();
    // Culling is set before the choice of program, so it holds for drawFlat() as well as for the
    // mesh shader.
    if (SurfaceStyle::of(material).doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    if (!entry.features.lit && entry.features.textured && drawFlat(item, textures)) return;
    MeshShader* shader = shaders_.get(entry.features);
    // A variant that did not build gives null, and its surfaces are left out while the rest of the
    // view is still drawn.
    if (!shader) return;
    // Neighbouring entries of the same variant share one use() call, which is what the grouping of
    // the opaque list is for.
    if (shader != current_) {
        shader->use();
        setViewUniforms(*shader);
        current_ = shader;
    }
    const MeshShader::Locations& at = shader->at();
    glUniformMatrix4fv(at.model, 1, GL_FALSE, item.localToWorld.data());
    float normals[9];
    normalMatrixOf(item.localToWorld, normals);
    glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, normals);
    const Color color = material.color();
    glUniform4f(at.color, color.r, color.g, color.b, color.a);
    if (entry.features.textured) glBindTexture(GL_TEXTURE_2D, textures.texture(material.texture()));
    drawRanges(*buffers, ranges_);
    drawCalls_ += static_cast<int>(ranges_.size());
}

}  // namespace platform
