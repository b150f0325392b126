// A mesh renderer: draws a mesh at its scene object's node with one material per sub-mesh (a
// mesh here has one, so the first material is the one used; the others wait for meshes with
// several). Renderers on inactive objects and disabled ones are not drawn.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/math/Matrix4.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

// Levels of detail: a renderer that stands for one level of a thing drawn at several is drawn
// only while the camera drawing the view is at least `nearest` and less than `farthest` metres
// from the thing's area (a box in the node's own axes). The renderers of one thing share the area
// and split the distances between them, so that every view draws exactly one of them.
struct DetailRange {
    float nearest = 0;
    float farthest = std::numeric_limits<float>::infinity();
    Vector3 centre;
    Vector3 halfSize;
};

class MeshRenderer : public Component {
  public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Null until made for a renderer given a builder instead (below).
    const MeshHandle& mesh() const { return mesh_; }
    void setMesh(MeshHandle mesh) {
        mesh_ = std::move(mesh);
        builder_ = nullptr;
    }
    // A mesh made the first time a view draws the renderer (a level of detail the camera may
    // never come near): until then the renderer holds only the way to make it, and counts as
    // having a mesh.
    void setMeshBuilder(std::function<MeshHandle()> builder) {
        mesh_ = nullptr;
        builder_ = std::move(builder);
    }
    // The mesh, made now if the renderer holds only its builder.
    const MeshHandle& madeMesh() const;

    const std::vector<MaterialHandle>& materials() const { return materials_; }
    void setMaterials(std::vector<MaterialHandle> materials) { materials_ = std::move(materials); }
    // The first material, or null.
    MaterialHandle material() const { return materials_.empty() ? nullptr : materials_.front(); }
    // Replaces the first material (adds it when there is none).
    void setMaterial(MaterialHandle material);

    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool cast) { castShadows_ = cast; }
    bool receiveShadows() const { return receiveShadows_; }
    void setReceiveShadows(bool receive) { receiveShadows_ = receive; }

    // Enabled, on an active object and with a mesh (or its builder).
    bool visible() const;

    const std::optional<DetailRange>& detailRange() const { return detailRange_; }
    void setDetailRange(std::optional<DetailRange> range) { detailRange_ = range; }
    // Whether a camera at `eye` draws the renderer placed by `localToWorld`: always, unless its
    // detail range leaves it out. A renderer drawn for the first time makes its mesh now.
    bool drawnFrom(const Matrix4& localToWorld, Vector3 eye) const;

  protected:
    void attached() override;
    void destroyed() override;

  private:
    bool inRange(const Matrix4& localToWorld, Vector3 eye) const;

    bool enabled_ = true;
    // Made by madeMesh(), which the drawers reach on a renderer they were handed read-only.
    mutable MeshHandle mesh_;
    mutable std::function<MeshHandle()> builder_;
    std::vector<MaterialHandle> materials_;
    bool castShadows_ = true;
    bool receiveShadows_ = true;
    std::optional<DetailRange> detailRange_;
};

}  // namespace platform
