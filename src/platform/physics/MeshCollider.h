// A static triangle-mesh collider built from a render mesh (its vertices and triangle indices),
// scaled by the node's scale. Meant for static ground and walls; on a moving body it only meets
// convex shapes. Contacts are smoothed across the edges between neighbouring triangles, so a ball
// rolls over a flat run of triangles without hops. The mesh must not change while the collider
// uses it; setMesh takes a new one.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

class btTriangleIndexVertexArray;
struct btTriangleInfoMap;

namespace platform {

class MeshCollider : public Collider {
  public:
    explicit MeshCollider(MeshHandle mesh = nullptr);
    ~MeshCollider() override;
    const char* kindName() const override { return "MeshCollider"; }

    const MeshHandle& mesh() const { return mesh_; }
    void setMesh(MeshHandle mesh);
    bool smoothsInternalEdges() const override { return true; }

  protected:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) override;

  private:
    MeshHandle mesh_;
    // Bullet reads the mesh's arrays in place through this view; both outlive the shape.
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btTriangleInfoMap> edgeInfo_;
};

}  // namespace platform
