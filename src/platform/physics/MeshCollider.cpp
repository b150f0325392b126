#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConversions.h"

namespace platform {

// Bullet looks for a body's triangles within the body's box grown by the mesh's margin; with none,
// a ball resting exactly on a flat mesh finds no triangle and drops for a step. A millimetre keeps
// it found and lifts box-like bodies only that much.
constexpr float kConcaveShapeMargin = 0.001f;

static_assert(sizeof(Vector3) == 3 * sizeof(float), "Bullet reads vertices as packed floats");

MeshCollider::MeshCollider(MeshHandle mesh) : mesh_(std::move(mesh)) {}

MeshCollider::~MeshCollider() {
    // The shape refers to the arrays and the edge table, so it goes first.
    releaseShape();
}

void MeshCollider::setMesh(MeshHandle mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::createShape(const Vector3& scale) {
    // A mesh that is only drawn gives its arrays away once uploaded: the shape would lose them.
    if (!mesh_ || !mesh_->readable || mesh_->indices.size() < 3 || mesh_->vertices.empty()) {
        // Nothing to collide with: an empty compound meets nothing.
        return std::make_unique<btCompoundShape>();
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh_->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh_->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh_->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh_->vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(part, PHY_INTEGER);
    triangles->setScaling(toBullet(scale));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true, true);
    shape->setMargin(kConcaveShapeMargin);
    auto edgeInfo = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(shape.get(), edgeInfo.get());
    // The world has released the old shape, which used the old arrays.
    triangles_ = std::move(triangles);
    edgeInfo_ = std::move(edgeInfo);
    return shape;
}

}  // namespace platform
