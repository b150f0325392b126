// A mesh renderer: draws a mesh at its scene object's node with one material per sub-mesh (a
// mesh here has one, so the first material is the one used; the others wait for meshes with
// several). Renderers on inactive objects and disabled ones are not drawn.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshRenderer : public Component {
  public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    const MeshHandle& mesh() const { return mesh_; }
    void setMesh(MeshHandle mesh) { mesh_ = std::move(mesh); }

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

    // Enabled, on an active object and with a mesh.
    bool visible() const;

  protected:
    void attached() override;
    void destroyed() override;

  private:
    bool enabled_ = true;
    MeshHandle mesh_;
    std::vector<MaterialHandle> materials_;
    bool castShadows_ = true;
    bool receiveShadows_ = true;
};

}  // namespace platform
